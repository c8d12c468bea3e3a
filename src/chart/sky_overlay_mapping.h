#pragma once
// Where J2000 positions land on the main chart as it was last drawn, for what
// the chart draws over its stars: the horizon, the constellation figures and
// boundaries, the Sun, Moon and planets. Pure mapping, no drawing.

#include <optional>
#include <vector>

#include "chart/chart_grid.h"
#include "chart/chart_view.h"
#include "chart/polar_projection.h"
#include "chart/projection_constants.h"
#include "chart/stereographic_projection.h"
#include "sky/horizontal_coordinates.h"

namespace noctavel {

struct MainChartMapping {
  bool polar = false;
  StereographicFrame stereographic;
  PolarChartFrame polarFrame;
};

// The mapping of the chart drawn for `chart`: polar beyond 75 degrees.
MainChartMapping mainChartMapping(const ChartView& chart);

// The chart's drawing area, inside its frame: the grid's interior.
inline bool insideMainChart(PixelPoint p) { return ChartInterior::contains(p); }

// The pixel of a position, or nullopt when it falls far off the chart (the
// far side of the sky in the stereographic form lands there too, and the
// other hemisphere in the polar form).
std::optional<PixelPoint> mainChartPixel(const MainChartMapping& mapping, const EquatorialPosition& position);

// The points of a polyline with steps of at most `maxStepDegrees` along the
// great circles between its points.
std::vector<EquatorialPosition> densifiedPolyline(const std::vector<EquatorialPosition>& points,
                                                  double maxStepDegrees);

// The point `degrees` from `from` along the great circle towards `to` (at
// most `to` itself): which way the Sun lies, for the Moon's lit side.
EquatorialPosition pointTowards(const EquatorialPosition& from, const EquatorialPosition& to, double degrees);

// The dots of a dotted line from a to b inside the chart: every `spacing`-th
// pixel of the line, `phase` carrying the count from one segment to the next.
void dottedSegment(PixelPoint a, PixelPoint b, int spacing, int& phase, std::vector<PixelPoint>& dots);

}  // namespace noctavel
