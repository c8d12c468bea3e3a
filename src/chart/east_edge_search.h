#pragma once
// The end of the main chart's right-ascension walk: the easternmost right
// ascension the stereographic chart can show. A point marches east while its
// declination hunts the poleward edge of the area, where the area spans the
// widest range of right ascension, until the point leaves the area on the
// left.

#include "chart/projection_constants.h"
#include "chart/stereographic_projection.h"

namespace noctavel {

struct EastEdge {
  double ra = 0.0;   // hours, may exceed 24
  float dec = 0.0f;  // degrees, where the hunt ended
  int steps = 0;
  bool fullCircle = false;  // no edge within 24 hours: the area holds a pole
};

// Starts at (chartRa, chartDec), the chart's pixel (0, 0), and takes steps of
// 0.1 hours and 2 degrees until the point lies at or left of column 0. A
// northern chart hunts row 0, a southern one row 325. A point that marches 24
// hours east without leaving the area (an area around a pole shows every
// right ascension) ends the search with ra = chartRa + 24, so that a walk
// covers the whole sky once and never more.
EastEdge searchEastEdge(const StereographicFrame& frame, double chartRa, double chartDec);

}  // namespace noctavel
