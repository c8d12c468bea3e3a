#pragma once
// The bright-star source table, as far as the planispheres need it:
// position, V magnitude and spectral class.

#include <filesystem>
#include <string>
#include <vector>

namespace noctavel::resources {

struct BrightStar {
  double ra = 0;          // hours
  double dec = 0;         // degrees
  float magnitude = 0;
  std::string spectral;   // class letter and subclass digit
};

// Stars without a magnitude are left out. Throws std::runtime_error naming
// the line of a bad row.
std::vector<BrightStar> readBrightStarTable(const std::filesystem::path& file);

}  // namespace noctavel::resources
