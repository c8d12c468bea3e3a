#include "chart/star_placement.h"

#include "chart/chart_display_list.h"
#include "chart/telescope_walk.h"

namespace noctavel {

PlacedStar placeStar(const StarPlacing& placing, PixelPoint at, std::optional<ExactPixel> exact, float magnitude,
                     std::string_view spectral) {
  PlacedStar placed;
  placed.dot = starSymbol(magnitude, spectral, placing.magnitudeOffset);
  const PixelPoint p = orientFieldPoint(placing.code, at, placing.finderOrientation, placing.mainOrientation);
  placed.screen = {p.x, screenY(placing.code, p.y)};
  if (placing.forDisplay) {
    placed.exactAt = screenPointOfPanel(placing.code,
                                        exact.value_or(ExactPixel{static_cast<float>(at.x), static_cast<float>(at.y)}),
                                        placing.finderOrientation, placing.mainOrientation);
  }
  return placed;
}

}  // namespace noctavel
