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

// A click on a star's dot: its entry less than this from the click on both
// axes, so within 2 pixels.
constexpr int kOnAStar = 3;
constexpr float kEntryAgreement = 3.0f;  // pixels: an entry drawn by the chart now shown

struct StarHit {
  SkyPoint position;
  int entry = 0;
};

bool usablePosition(double ra, double dec) {
  return std::isfinite(ra) && std::isfinite(dec) && ra >= 0.0 && ra <= 24.0 && dec >= -90.0 && dec <= 90.0;
}

// The star the click is on: the first entry (in index order) drawn within
// 2 pixels of it whose star the chart now shown draws there.
std::optional<StarHit> starUnderClick(int x, int y, const StereographicFrame& frame, const PlottedStarTable& stars,
                                   const StarPositionLookup& lookup) {
  for (const ReachedEntry& reached : entriesByReach(stars, x, y, kOnAStar, kOnAStar)) {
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
    return StarHit{position, i};
  }
  return std::nullopt;
}

}  // namespace

ChartPixelSky skyFromChartPixel(int x, int y, const ChartView& view, const PlottedStarTable& stars,
                                const StarPositionLookup& lookup) {
  const StereographicFrame frame = mainChartFrame(view.chartRaDrawn, view.chartDec);
  ChartPixelSky result;
  if (const auto star = starUnderClick(x, y, frame, stars, lookup)) {
    result.seedEntry = star->entry;
    result.position = star->position;
    return result;
  }
  const SkyPosition sky = skyFromStereographic(x, y, frame);
  result.position = {static_cast<float>(sky.ra), static_cast<float>(sky.dec)};
  if (result.position.ra >= 24.0f) result.position.ra = 0.0f;  // 23.99999999 rounded up
  return result;
}

}  // namespace noctavel
