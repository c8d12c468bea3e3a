#pragma once
// Geometry of the two whole-sky maps of the sky picker: a northern polar map
// centred at (160, 200) and a southern one at (480, 200), 0.5625 degrees of
// polar distance per pixel. On the northern map 0 h lies left of the pole,
// 6 h above, 12 h right, 18 h below; on the southern map 0 h lies right, 6 h
// above, 12 h left, 18 h below.

#include <cstddef>
#include <optional>

#include "chart/projection_constants.h"

namespace noctavel {

namespace planisphere {
inline constexpr double kDegreesPerPixel = 0.5625;
inline constexpr int kNorthCentreX = 160;
inline constexpr int kSouthCentreX = 480;
inline constexpr int kCentreY = 200;
inline constexpr int kDividingColumn = 325;
inline constexpr int kLastActiveRow = 360;
inline constexpr int kHalfHeight = 200;                 // each picture file holds one half
inline constexpr std::size_t kPictureLimit = 64326;     // space kept for one half
}  // namespace planisphere

struct MapPoint {
  double x = 0;
  double y = 0;
};

// Where a position is drawn on the map of its hemisphere (north for a
// declination of 0 or more).
MapPoint northMapPoint(double ra, double dec);
MapPoint southMapPoint(double ra, double dec);

// The picker's reading of a pointer pixel before its rounding: nullopt on
// the dividing column and below the active rows. Right ascension may come
// out as 24 or slightly outside 0..24 on the map axes. Pixels left of the
// south pole on its own row read as 12 h, like the rest of that side.
std::optional<SkyPosition> skyFromPlanispherePixel(int x, int y);

}  // namespace noctavel
