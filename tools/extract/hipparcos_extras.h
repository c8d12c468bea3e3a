#pragma once
// Decoder of the Hipparcos star catalogues of stellarium-data
// (stars_0_0v0_8.cat, stars_1_0v0_8.cat, stars_2_0v0_8.cat) with their
// spectral-type list (stars_hip_sp_0v0_4.cat), for the spectral type and
// parallax of each Hipparcos star.
//
// The files are read by zone_files.h.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "zone_files.h"

namespace noctavel::extract {

struct HipparcosExtra {
  double magnitude = 0;       // of the catalogue, coarse
  std::string spectralType;   // "" when the star has none
  double parallaxMas = 0;     // milli-arcseconds
};

// Lines of the spectral list, line 0 first.
std::vector<std::string> splitSpectralList(std::string_view text);

// Adds the stars of one catalogue file's bytes; throws std::runtime_error
// naming `name` on a short or inconsistent file.
void decodeHipparcosCatalogue(std::string_view bytes, const std::vector<std::string>& spectralTypes,
                              std::map<std::int32_t, HipparcosExtra>& byHip, const std::string& name = "star catalogue");

// Adds the stars of one decoded catalogue file, as decodeHipparcosCatalogue.
void addHipparcosStars(const ZoneFile& file, const std::vector<std::string>& spectralTypes,
                       std::map<std::int32_t, HipparcosExtra>& byHip, const std::string& name);

// All three catalogues of a stars/default folder.
std::map<std::int32_t, HipparcosExtra> readHipparcosExtras(const std::filesystem::path& starsDirectory);

}  // namespace noctavel::extract
