#include "chart/reflex_rings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace noctavel {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr int kCoarsePoints = 64;

}  // namespace

std::vector<EquatorialPosition> skyCircle(const EquatorialPosition& centre, double radiusDegrees, int points) {
  // The point at angular distance r and position angle p (from north through
  // east) of (a, d): sin d' = sin d cos r + cos d sin r cos p, and the
  // right-ascension offset from atan2(sin p sin r cos d, cos r - sin d sin d').
  const double d = centre.decDegrees * kRadians, r = radiusDegrees * kRadians;
  std::vector<EquatorialPosition> circle;
  circle.reserve(static_cast<size_t>(points) + 1);
  for (int k = 0; k <= points; ++k) {
    const double p = 2.0 * std::numbers::pi * k / points;
    if (std::cos(d) < 1e-9) {
      // Round a pole the position angle is the right ascension.
      circle.push_back({std::fmod(centre.raHours + p / kRadians / 15.0, 24.0),
                        std::copysign(90.0 - radiusDegrees, centre.decDegrees)});
      continue;
    }
    const double sinDec = std::sin(d) * std::cos(r) + std::cos(d) * std::sin(r) * std::cos(p);
    const double dec = std::asin(std::fmax(-1.0, std::fmin(1.0, sinDec)));
    const double offset = std::atan2(std::sin(p) * std::sin(r) * std::cos(d), std::cos(r) - std::sin(d) * sinDec);
    double ra = centre.raHours + offset / kRadians / 15.0;
    ra = std::fmod(ra + 48.0, 24.0);
    circle.push_back({ra, dec / kRadians});
  }
  return circle;
}

std::vector<PixelPoint> reflexRingDots(const MainChartMapping& mapping, const EquatorialPosition& centre,
                                       const std::vector<float>& sizes) {
  std::vector<PixelPoint> dots;
  for (float size : sizes) {
    // The ring's length on the chart from a coarse walk round it, then one
    // dot every few pixels of it.
    double length = 0;
    std::optional<PixelPoint> previous;
    for (const EquatorialPosition& point : skyCircle(centre, size / 2.0, kCoarsePoints)) {
      const std::optional<PixelPoint> pixel = mainChartPixel(mapping, point);
      if (pixel && previous) length += std::hypot(pixel->x - previous->x, pixel->y - previous->y);
      previous = pixel;
    }
    const int points = std::max(8, static_cast<int>(std::round(length / kReflexRingSpacing)));
    const std::vector<EquatorialPosition> circle = skyCircle(centre, size / 2.0, points);
    for (int k = 0; k < points; ++k) {  // the last point is the first again
      const std::optional<PixelPoint> pixel = mainChartPixel(mapping, circle[static_cast<size_t>(k)]);
      if (pixel && insideMainChart(*pixel)) dots.push_back(*pixel);
    }
  }
  return dots;
}

std::vector<SkyPolyline> reflexRingLines(const EquatorialPosition& centre, const std::vector<float>& sizes) {
  std::vector<SkyPolyline> lines;
  for (float size : sizes) lines.push_back({"ring", skyCircle(centre, size / 2.0, kCoarsePoints)});
  return lines;
}

}  // namespace noctavel
