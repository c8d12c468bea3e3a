#pragma once
// Where and how a telescope view's star lands on the screen: its dot, its
// mirrored pixel and, for a display list, its unrounded screen point. It
// depends only on the star and the view's set-up, so that a walk read ahead
// works it out beside the drawing with the very rules the plain pass uses.

#include <optional>
#include <string_view>

#include "chart/field_panel.h"
#include "chart/projection_constants.h"
#include "chart/star_symbol.h"

namespace noctavel {

// The view's set-up a star's placing depends on.
struct StarPlacing {
  PanelCode code = PanelCode::Finder;
  std::string_view finderOrientation;
  std::string_view mainOrientation;
  int magnitudeOffset = 0;
  bool forDisplay = false;  // a display list is kept: the exact point is wanted
};

struct PlacedStar {
  StarDot dot;
  PixelPoint screen;   // the dot's centre on the screen
  ExactPixel exactAt;  // unrounded screen point, for a display list (forDisplay)
};

// The star at panel pixel `at` (after the circle test, before mirroring and
// the main-scope panel's shift); `exact` is `at` before rounding, wanted
// only for a display list (none: `at` itself).
PlacedStar placeStar(const StarPlacing& placing, PixelPoint at, std::optional<ExactPixel> exact, float magnitude,
                     std::string_view spectral);

}  // namespace noctavel
