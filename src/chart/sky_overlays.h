#pragma once
// What the main chart draws over its stars on request: the horizon with its
// cardinal letters and the zenith (H), the constellation stick figures (L)
// and boundaries (B). Dotted, and only on black pixels, so they pass under
// the stars, symbols and labels; each remembers its pixels so that it can be
// taken off again.

#include <vector>

#include "chart/sky_overlay_mapping.h"
#include "screen/screen.h"
#include "sky/observing_site.h"
#include "sky/sky_polylines.h"

namespace noctavel {

enum class SkyOverlay { Horizon, Figures, Boundaries, Rings };

inline constexpr int kHorizonColour = 6;
inline constexpr int kFigureColour = 3;  // dark cyan: dim, yet it reads on black
inline constexpr int kBoundaryColour = 5;

struct OverlayPixels {
  bool shown = false;              // the user's choice, kept from chart to chart
  int colour = 0;                  // the colour the pixels were drawn in
  std::vector<PixelPoint> pixels;  // drawn on the chart now on the screen
};

// What the chart shows of each overlay, and the polylines they are drawn
// from (each table read on its first use).
struct SkyOverlays {
  OverlayPixels horizon, figures, boundaries, rings;
  std::vector<SkyPolyline> figureLines, boundaryLines;
  bool figureLinesRead = false, boundaryLinesRead = false;

  OverlayPixels& of(SkyOverlay overlay) {
    switch (overlay) {
      case SkyOverlay::Horizon: return horizon;
      case SkyOverlay::Figures: return figures;
      case SkyOverlay::Boundaries: return boundaries;
      case SkyOverlay::Rings: break;
    }
    return rings;
  }
};

// The dots of the horizon (true altitude -34') and the cross of the zenith
// at a moment, and the cardinal letters' places; the horizon's ring as
// paths for the printed page (as polylinePaths).
struct HorizonDrawing {
  std::vector<PixelPoint> dots;
  std::vector<std::pair<PixelPoint, char>> letters;  // where N, E, S, W stand
  std::vector<std::vector<ExactPixel>> paths;
};
HorizonDrawing horizonDrawing(const MainChartMapping& mapping, const ObservingSite& site, double julianDayUt);

// The dots of polylines on the chart.
std::vector<PixelPoint> polylineDots(const MainChartMapping& mapping, const std::vector<SkyPolyline>& lines);

// The same lines as paths of chart pixels for the printed page, each broken
// where the dotted line breaks (off the chart's mapping, or a wrap).
std::vector<std::vector<ExactPixel>> polylinePaths(const MainChartMapping& mapping,
                                                   const std::vector<SkyPolyline>& lines);

// Both at once, each line followed along the sky once.
struct PolylineDrawing {
  std::vector<PixelPoint> dots;
  std::vector<std::vector<ExactPixel>> paths;
};
PolylineDrawing polylineDrawing(const MainChartMapping& mapping, const std::vector<SkyPolyline>& lines);

// Draws the dots (and letters) in a colour where the chart is black, and
// records them; a grid dot's pixel is left to the grid.
void drawOverlayPixels(Screen& screen, const std::vector<PixelPoint>& dots,
                       const std::vector<std::pair<PixelPoint, char>>& letters, int colour,
                       const std::vector<bool>& gridMask, OverlayPixels& drawn);

// Puts the pixels an overlay drew, where they still show it, back to black.
void eraseOverlayPixels(Screen& screen, OverlayPixels& drawn);

}  // namespace noctavel
