#pragma once
// Readers of the star tables of the Debian package stellarium-data
// (usr/share/stellarium/stars/default/): the cross-identification of
// Hipparcos stars with SAO, HD and HR numbers, and the parallax errors.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace noctavel::extract {

// One line of cross-id.dat: a Hipparcos star (or one of its components).
struct CrossId {
  std::int32_t hip = 0;
  std::string component;           // "", "A", "B", ...
  std::optional<std::int32_t> sao;
  std::optional<std::int32_t> hd;
  std::optional<std::int32_t> hr;
};

// Every line in file order, grouped by HIP number.
std::map<std::int32_t, std::vector<CrossId>> readCrossIds(const std::filesystem::path& file);
// The same from text, for tests.
std::map<std::int32_t, std::vector<CrossId>> parseCrossIds(const std::string& text);

// Standard error in milli-arcseconds of the Hipparcos parallax of each star
// (hip_plx_err.dat: "HIP<tab>error" lines under a '#' header).
std::map<std::int32_t, double> readParallaxErrors(const std::filesystem::path& file);
std::map<std::int32_t, double> parseParallaxErrors(const std::string& text);

std::string readWholeFile(const std::filesystem::path& file);

}  // namespace noctavel::extract
