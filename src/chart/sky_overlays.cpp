#include "chart/sky_overlays.h"

#include "screen/font.h"
#include "sky/horizon_line.h"

namespace noctavel {

namespace {

constexpr int kDotSpacing = 3;
constexpr double kStepDegrees = 0.5;

// Only pixels of colour 0 are taken, so an overlay never covers what is already drawn. The chart
// test comes first, keeping the coordinates in range for the lookups. An index beyond the mask
// counts as unmasked, so an empty mask blocks nothing.
bool drawable(const Screen& screen, PixelPoint p, const std::vector<bool>& gridMask) {
  if (!insideMainChart(p) || screen.pixel(p.x, p.y) != 0) return false;
  const size_t index = static_cast<size_t>(p.y) * Framebuffer::kWidth + static_cast<size_t>(p.x);
  return index >= gridMask.size() || !gridMask[index];
}

// A polyline's points every half degree along its great circles, on the
// chart (none for a point off the chart's mapping): what its dots and its
// paths are both drawn from.
std::vector<std::optional<PixelPoint>> pixelsAlong(const MainChartMapping& mapping,
                                                   const std::vector<EquatorialPosition>& points) {
  std::vector<std::optional<PixelPoint>> pixels;
  for (const EquatorialPosition& point : densifiedPolyline(points, kStepDegrees)) {
    pixels.push_back(mainChartPixel(mapping, point));
  }
  return pixels;
}

// A jump of more than a chart's width is a wrap round the pole or the far
// side, not a line.
bool wraps(PixelPoint a, PixelPoint b) { return std::abs(b.x - a.x) + std::abs(b.y - a.y) >= 350; }

void dotsAlong(const std::vector<std::optional<PixelPoint>>& pixels, std::vector<PixelPoint>& dots) {
  int phase = 0;
  std::optional<PixelPoint> previous;
  for (const std::optional<PixelPoint>& here : pixels) {
    if (previous && here && !wraps(*previous, *here)) dottedSegment(*previous, *here, kDotSpacing, phase, dots);
    previous = here;
  }
}

void pathsAlong(const std::vector<std::optional<PixelPoint>>& pixels, std::vector<std::vector<ExactPixel>>& paths) {
  std::optional<PixelPoint> previous;
  std::vector<ExactPixel> path;
  auto flush = [&] {
    if (path.size() > 1) paths.push_back(std::move(path));
    path.clear();
  };
  for (const std::optional<PixelPoint>& here : pixels) {
    if (!here || (previous && wraps(*previous, *here))) flush();
    if (here) path.push_back({static_cast<float>(here->x), static_cast<float>(here->y)});
    previous = here;
  }
  flush();
}

std::vector<EquatorialPosition> horizonRing(const std::vector<HorizonPoint>& points) {
  std::vector<EquatorialPosition> ring;
  for (const HorizonPoint& point : points) ring.push_back(point.position);
  if (!ring.empty()) ring.push_back(ring.front());
  return ring;
}

}  // namespace

std::vector<std::vector<ExactPixel>> polylinePaths(const MainChartMapping& mapping,
                                                   const std::vector<SkyPolyline>& lines) {
  std::vector<std::vector<ExactPixel>> paths;
  for (const SkyPolyline& line : lines) pathsAlong(pixelsAlong(mapping, line.points), paths);
  return paths;
}

PolylineDrawing polylineDrawing(const MainChartMapping& mapping, const std::vector<SkyPolyline>& lines) {
  PolylineDrawing drawing;
  for (const SkyPolyline& line : lines) {
    const std::vector<std::optional<PixelPoint>> pixels = pixelsAlong(mapping, line.points);
    dotsAlong(pixels, drawing.dots);
    pathsAlong(pixels, drawing.paths);
  }
  return drawing;
}

HorizonDrawing horizonDrawing(const MainChartMapping& mapping, const ObservingSite& site, double julianDayUt) {
  HorizonDrawing drawing;
  std::vector<HorizonPoint> points = horizonPoints(site, julianDayUt, 1.0);
  const std::vector<std::optional<PixelPoint>> ring = pixelsAlong(mapping, horizonRing(points));
  dotsAlong(ring, drawing.dots);
  pathsAlong(ring, drawing.paths);
  for (const HorizonPoint& point : points) {
    const char* letter = cardinalLetter(point.azimuth);
    if (!*letter) continue;
    if (const auto p = mainChartPixel(mapping, point.position); p && insideMainChart(*p))
      drawing.letters.push_back({*p, letter[0]});
  }
  if (const auto zenith = mainChartPixel(mapping, zenithPosition(site, julianDayUt))) {
    for (int d = -3; d <= 3; ++d) {
      for (PixelPoint p : {PixelPoint{zenith->x + d, zenith->y}, PixelPoint{zenith->x, zenith->y + d}})
        if (insideMainChart(p)) drawing.dots.push_back(p);
    }
  }
  return drawing;
}

std::vector<PixelPoint> polylineDots(const MainChartMapping& mapping, const std::vector<SkyPolyline>& lines) {
  std::vector<PixelPoint> dots;
  for (const SkyPolyline& line : lines) dotsAlong(pixelsAlong(mapping, line.points), dots);
  return dots;
}

void drawOverlayPixels(Screen& screen, const std::vector<PixelPoint>& dots,
                       const std::vector<std::pair<PixelPoint, char>>& letters, int colour,
                       const std::vector<bool>& gridMask, OverlayPixels& drawn) {
  auto put = [&](PixelPoint p) {
    if (!drawable(screen, p, gridMask)) return;
    screen.setPixel(p.x, p.y, colour);
    drawn.pixels.push_back(p);
  };
  for (PixelPoint p : dots) put(p);
  for (const auto& [at, letter] : letters) {
    // The letter's 8 x 8 glyph just above and right of its horizon point.
    const unsigned char* glyph = kFont8x8[static_cast<unsigned char>(letter)];
    // The high bit is the leftmost column. The glyph covers x + 2 to x + 9 and y - 9 to y - 2.
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[row] & (0x80 >> column)) put({at.x + 2 + column, at.y - 9 + row});
  }
  // One colour stands for the whole record, so erase before drawing into it again in another
  // colour, or the older pixels will not match.
  drawn.colour = colour;
}

void eraseOverlayPixels(Screen& screen, OverlayPixels& drawn) {
  // A pixel that has since been given another colour is left alone.
  for (PixelPoint p : drawn.pixels)
    if (screen.pixel(p.x, p.y) == drawn.colour) screen.setPixel(p.x, p.y, 0);
  drawn.pixels.clear();
}

}  // namespace noctavel
