#pragma once
// The sky at the middle of the main chart, where the telescope views look
// until a click or a search gives them a centre of their own.

#include "chart/projection_constants.h"

namespace noctavel {

// The stereographic chart (|chartDec| at most 75): the point drawn at pixel
// (175, 171.5), half way across from its western edge. The polar chart: its
// centre, which for a declination beyond the pole lies across it.
SkyPoint mainChartMiddle(double chartRa, double chartDec);

}  // namespace noctavel
