#include "chart/sky_from_pixel.h"

#include <algorithm>
#include <cmath>

#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"

namespace noctavel {

SkyPoint skyFromPolarChartPixel(float x, float y, const ChartView& view) {
  const PolarChartFrame frame = makePolarChartFrame(view.chartRa, view.chartDec);
  const ExactPixel pole = polarChartPole(frame);
  // Offsets from the pole with y growing upwards, and x growing towards 0 h:
  // leftwards on a northern chart, which is mirrored, rightwards on a
  // southern one. The pole's own pixel gives atan2(+0, +0) = 0.
  const float up = pole.y - y;
  const float towardsZeroHours = frame.northern ? pole.x - x : x - pole.x;
  const float angle = std::atan2(up, towardsZeroHours);
  float ra = angle * 12.0f / geometry::kPi;
  if (ra < 0.0f) ra += 24.0f;
  if (ra >= 24.0f || ra == 0.0f) ra = 0.0f;  // also turns -0 into 0
  const float distance =
      std::sqrt(up * up + towardsZeroHours * towardsZeroHours) / geometry::kPolarChartPixelsPerDegree;
  return {ra, frame.northern ? 90.0f - distance : distance - 90.0f};
}

namespace {

constexpr float kStepHours = 0.01f;
constexpr float kStepDegrees = 0.01f;
constexpr float kReach = 2.0f;          // pixels: close enough to the click
constexpr float kEntryAgreement = 3.0f;  // pixels: an entry drawn by the chart now shown

struct Seed {
  SkyPoint position;
  ExactPixel pixel;
  int entry = 0;
};

bool usablePosition(double ra, double dec) {
  return std::isfinite(ra) && std::isfinite(dec) && ra >= 0.0 && ra <= 24.0 && dec >= -90.0 && dec <= 90.0;
}

// Entries in the order the growing tolerance reaches them, lowest entry
// first within one tolerance; the first whose star the chart draws there.
std::optional<Seed> nearestPlottedStar(int x, int y, const StereographicFrame& frame, const PlottedStarTable& stars,
                                       const StarPositionLookup& lookup) {
  for (const ReachedEntry& reached : entriesByReach(stars, x, y, 10, kSeedToleranceLimit)) {
    const int i = reached.entry;
    const auto& entry = stars.entries[static_cast<size_t>(i)];
    if (entry[0] == 0) continue;  // never written
    const auto found = lookup ? lookup(entry[0]) : std::nullopt;
    if (!found || !usablePosition(found->first, found->second)) continue;
    const SkyPoint position{static_cast<float>(found->first), static_cast<float>(found->second)};
    const ExactPixel pixel = projectStereographicExact(position.ra, position.dec, frame);
    if (std::fabs(pixel.x - static_cast<float>(entry[1])) > kEntryAgreement ||
        std::fabs(pixel.y - static_cast<float>(entry[2])) > kEntryAgreement)
      continue;
    return Seed{position, pixel, i};
  }
  return std::nullopt;
}

float signOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

ChartPixelSky skyFromChartPixel(int x, int y, const ChartView& view, const PlottedStarTable& stars,
                                const StarPositionLookup& lookup, const SearchSpinner& spinner) {
  const StereographicFrame frame = mainChartFrame(view.chartRaDrawn, view.chartDec);
  const float px = static_cast<float>(x);
  const float py = static_cast<float>(y);
  const auto found = nearestPlottedStar(x, y, frame, stars, lookup);
  const Seed seed = found ? *found
                          : Seed{{static_cast<float>(view.chartRaDrawn), view.chartDec},
                                 projectStereographicExact(view.chartRaDrawn, view.chartDec, frame), 0};
  ChartPixelSky result;
  result.seedEntry = seed.entry;
  result.position = seed.position;
  ExactPixel p = seed.pixel;
  while (std::fabs(p.x - px) > kReach || std::fabs(p.y - py) > kReach) {
    if (result.passes >= kChartPixelPassLimit) return result;
    if (spinner) spinner();
    ++result.passes;
    SkyPoint& at = result.position;
    p = projectStereographicExact(at.ra, at.dec, frame);
    if (std::fabs(p.x - px) > kReach) {
      at.ra += signOf(p.x - px) * kStepHours;
      if (at.ra > 24.0f) at.ra -= 24.0f;
      if (at.ra < 0.0f) at.ra += 24.0f;
    }
    if (std::fabs(p.y - py) > kReach) {
      at.dec = std::clamp(at.dec + signOf(p.y - py) * kStepDegrees, -90.0f, 90.0f);
    }
  }
  result.reached = true;
  return result;
}

}  // namespace noctavel
