#include "chart/planisphere.h"

#include <cmath>

namespace noctavel {

namespace {
// The picker's own value of pi, so that the map and its reading agree.
constexpr double kPi = 3.1415926;
constexpr double kRadiansPerHour = kPi / 12.0;

MapPoint polarPoint(int centreX, double radius, double ra, double sign) {
  // sign -1: 0 h on the left (north); +1: 0 h on the right (south).
  return {centreX + sign * radius * std::cos(ra * kRadiansPerHour),
          planisphere::kCentreY - radius * std::sin(ra * kRadiansPerHour)};
}
}  // namespace

MapPoint northMapPoint(double ra, double dec) {
  return polarPoint(planisphere::kNorthCentreX, (90.0 - dec) / planisphere::kDegreesPerPixel, ra, -1.0);
}

MapPoint southMapPoint(double ra, double dec) {
  return polarPoint(planisphere::kSouthCentreX, (90.0 + dec) / planisphere::kDegreesPerPixel, ra, +1.0);
}

std::optional<SkyPosition> skyFromPlanispherePixel(int x, int y) {
  if (y > planisphere::kLastActiveRow || x == planisphere::kDividingColumn) return std::nullopt;
  const bool north = x < planisphere::kDividingColumn;
  double m = x - (north ? planisphere::kNorthCentreX : planisphere::kSouthCentreX);
  const double o = planisphere::kCentreY - y;
  const double distance = std::sqrt(m * m + o * o) * planisphere::kDegreesPerPixel;
  if (m == 0) m = 0.0001;
  double a = std::atan(o / m) * 12.0 / kPi;
  if (north) {
    if (m > 0) a = 12 - a;
    else if (o > 0) a = -a;
    else if (o < 0) a = 24 - a;
    return SkyPosition{a, 90.0 - distance};
  }
  // Left of the pole the map holds 6 to 18 h, on the pole's own row too.
  if (m < 0) a += 12;
  else if (o < 0) a += 24;
  return SkyPosition{a, distance - 90.0};
}

}  // namespace noctavel
