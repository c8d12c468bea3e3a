#pragma once
// The inverse mappings: from a right click on the main chart to the sky
// position that becomes the telescope views' centre (fieldRa, fieldDec).

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "chart/chart_view.h"
#include "chart/plotted_tables.h"
#include "chart/projection_constants.h"

namespace noctavel {

// Polar main chart: the position under pixel (x, y), from its distance to
// the chart's pole and its angle around it. Right ascension in 0 <= ra < 24.
// Every pixel has an answer: the pole's own pixel column gives 6 h above the
// pole and 18 h below it (the angle is taken with atan2, so nothing divides
// by the column offset), the pole's pixel itself 0 h at the pole's
// declination, and the pole's row 0 h or 12 h by its side.
SkyPoint skyFromPolarChartPixel(float x, float y, const ChartView& view);

// A star's catalogue position (right ascension hours, declination degrees) by
// its HD number; nullopt when the catalogue has no such star.
using StarPositionLookup = std::function<std::optional<std::pair<double, double>>(std::int32_t hd)>;

struct ChartPixelSky {
  SkyPoint position;
  int seedEntry = 0;  // the PlottedStarTable entry of the star clicked on; 0: none
};

// Stereographic main chart, drawn at (chartRaDrawn, chartDec). A click on a
// plotted star (within 2 pixels of it; the first such entry, 1 to 600) gives
// that star's position; any other click the position the chart draws at the
// clicked pixel, the exact inverse of the chart's projection.
//
// An entry is used only when its star, looked up by its HD number, is drawn
// where the entry says (within 3 pixels) by the chart now shown: entries are
// never cleared, and one left by an earlier chart would otherwise put the
// view on a star far from the click. HD number 0 marks an entry never
// written, and entries with failed lookups or positions outside 0..24 h or
// -90..90 degrees are passed over.
ChartPixelSky skyFromChartPixel(int x, int y, const ChartView& view, const PlottedStarTable& stars,
                                const StarPositionLookup& lookup);

}  // namespace noctavel
