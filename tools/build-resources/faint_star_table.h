#pragma once
// The faint-star source table: every star with an SAO number, its J2000
// position, V magnitude and spectral class letter and subclass digit.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace noctavel::resources {

struct FaintStar {
  std::int32_t sao = 0;
  double ra = 0;   // hours
  double dec = 0;  // degrees
  std::optional<double> magnitude;
  std::string spectral;  // class letter and subclass digit, or fewer characters
};

// Throws std::runtime_error naming the line of a bad row.
std::vector<FaintStar> readFaintStarTable(const std::filesystem::path& file);

}  // namespace noctavel::resources
