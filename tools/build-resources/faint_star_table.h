#pragma once
// The faint-star source table (plain or gzip-compressed): every star of the
// telescope views, with its SAO number where it has one, J2000 position, V
// magnitude, spectral class letter and subclass digit, and the HIP and HD
// numbers that tell the bright stars apart.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace noctavel::resources {

struct FaintStar {
  std::int32_t sao = 0;  // 0 when none
  std::int32_t hip = 0;  // 0 when none
  std::int32_t hd = 0;   // 0 when none
  double ra = 0;   // hours
  double dec = 0;  // degrees
  std::optional<double> magnitude;
  std::string spectral;  // class letter and subclass digit, or fewer characters
};

// Throws std::runtime_error naming the line of a bad row.
std::vector<FaintStar> readFaintStarTable(const std::filesystem::path& file);

}  // namespace noctavel::resources
