#pragma once
// The mark of a chart's target that no deep-sky symbol marks (a star, a
// position, the Sun, Moon or a planet): four short ticks round its pixel, on
// black pixels of the chart only, so that the target itself stays as drawn.

#include <vector>

#include "chart/projection_constants.h"
#include "screen/screen.h"

namespace noctavel {

inline constexpr int kTargetMarkColour = 15;

// The tick pixels round `at`, those inside the main chart's drawing area.
std::vector<PixelPoint> targetMarkPixels(PixelPoint at);

// Draws them where the screen is black.
void drawTargetMark(Screen& screen, PixelPoint at);

}  // namespace noctavel
