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

// The seed tolerance starts at 10 pixels and grows by 5; beyond this every
// entry on the 640 x 480 screen is within reach, so it grows no further.
inline constexpr int kSeedToleranceLimit = 645;
// A stepping pass moves 0.01 h and 0.01 degrees. Crossing the chart takes
// up to about 3,000 passes; the corners of a chart near 75 degrees, where
// the circles of declination curve most, up to some 80,000. Past this the
// search stops where it is (a pixel far off the chart may have no position
// the steps can reach).
inline constexpr int kChartPixelPassLimit = 200000;

struct ChartPixelSky {
  SkyPoint position;
  int seedEntry = 0;     // the PlottedStarTable entry started from; 0: the chart's reference point
  int passes = 0;        // stepping passes made
  bool reached = false;  // the position projects within 2 pixels of the click
};

// Stereographic main chart, drawn at (chartRaDrawn, chartDec). Starts from
// the plotted star nearest the click (the first entry, 1 to 600, within the
// growing tolerance) and steps its position, 0.01 h and 0.01 degree a pass,
// towards the click until it projects within 2 pixels of it, calling the
// spinner once per pass. Each pass steps each coordinate towards the click
// from where the point now is, so a coordinate that overshoots turns round
// rather than going the long way round the sky.
//
// An entry is used only when its star, looked up by its HD number, is drawn
// where the entry says (within 3 pixels) by the chart now shown: entries are
// never cleared, and one left by an earlier chart would otherwise put the
// view on a star far from the click. HD number 0 marks an entry never
// written. With no usable entry (an empty table, failed lookups, positions
// outside 0..24 h or -90..90 degrees) the search starts from the chart's
// reference point.
ChartPixelSky skyFromChartPixel(int x, int y, const ChartView& view, const PlottedStarTable& stars,
                                const StarPositionLookup& lookup, const SearchSpinner& spinner);

}  // namespace noctavel
