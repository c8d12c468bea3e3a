#pragma once
// The end of the main chart's right-ascension walk: the easternmost right
// ascension the stereographic chart can show. A point marches east while its
// declination hunts the poleward edge of the area, where the area spans the
// widest range of right ascension, until the point leaves the area on the
// left.

#include "chart/projection_constants.h"
#include "chart/stereographic_projection.h"

namespace noctavel {

struct EastEdgeConstants {
  int xEdge = 0;       // the search ends once x <= xEdge
  int topEdge = 0;     // northern charts hunt this row
  int bottomEdge = 0;  // southern charts hunt this row
  float step = 1.0f;   // 0.1 * step hours and 2 * step degrees a step
};

// Main chart: start at (chartRa, chartDec) with start pixel (0, 0).
inline constexpr EastEdgeConstants kMainChartEastEdge{0, 0, 325, 1.0f};

struct EastEdge {
  double ra = 0.0;   // hours, may exceed 24
  float dec = 0.0f;  // degrees, where the hunt ended
  int steps = 0;
  bool fullCircle = false;  // no edge within 24 hours: the area holds a pole
};

// chartDec (the main chart's declination) chooses the hunting rule for every
// surface. A point that marches 24 hours east without leaving the area (an
// area around a pole shows every right ascension) ends the search with ra =
// startRa + 24, so that a walk covers the whole sky once and never more.
// Calls the spinner, when given, once per step.
EastEdge searchEastEdge(const StereographicFrame& frame, PixelPoint startPixel, double startRa, double startDec,
                        const EastEdgeConstants& edge, double chartDec, const SearchSpinner& spinner = {});

}  // namespace noctavel
