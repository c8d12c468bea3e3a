#pragma once
// Keeps the stars of the Stars table out of the faint-star files, so that
// the telescope views draw no star twice. A faint star is one of them when
// it carries the HIP or HD number of a bright star, or, having no HIP number
// (a Tycho star, a companion), lies within 10 arcseconds of a bright star
// and within 1 magnitude of its V.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "faint_star_table.h"

namespace noctavel::resources {

struct BrightStarKey {
  std::int32_t hip = 0;  // 0 when none
  std::int32_t hd = 0;   // 0 when none
  double ra = 0;         // hours
  double dec = 0;        // degrees
  std::optional<double> magnitude;
};

inline constexpr double kSamePositionArcseconds = 10.0;
inline constexpr double kSameMagnitude = 1.0;

// The columns HIP, HDNUM, RA, DEC and VISMAG (tenths, 32767 unknown) of the
// bright-star table, found by their names. Throws std::runtime_error naming
// the line of a bad row.
std::vector<BrightStarKey> readBrightStarKeys(const std::filesystem::path& file);

struct BrightStarExclusion {
  std::vector<FaintStar> kept;
  std::size_t byNumber = 0;
  std::size_t byPosition = 0;
};

BrightStarExclusion withoutBrightStars(std::vector<FaintStar> faint, std::vector<BrightStarKey> bright);

}  // namespace noctavel::resources
