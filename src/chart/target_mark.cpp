#include "chart/target_mark.h"

#include "chart/chart_grid.h"

namespace noctavel {

namespace {
constexpr int kInner = 7;  // clear of the largest star disc (radius 5)
constexpr int kOuter = 10;
}  // namespace

std::vector<PixelPoint> targetMarkPixels(PixelPoint at) {
  std::vector<PixelPoint> pixels;
  for (int d = kInner; d <= kOuter; ++d) {
    for (const PixelPoint p : {PixelPoint{at.x - d, at.y}, PixelPoint{at.x + d, at.y}, PixelPoint{at.x, at.y - d},
                               PixelPoint{at.x, at.y + d}})
      if (ChartInterior::contains(p)) pixels.push_back(p);
  }
  return pixels;
}

void drawTargetMark(Screen& screen, PixelPoint at) {
  for (const PixelPoint p : targetMarkPixels(at))
    if (screen.pixel(p.x, p.y) == 0) screen.setPixel(p.x, p.y, kTargetMarkColour);
}

}  // namespace noctavel
