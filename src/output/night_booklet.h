#pragma once
// The night on paper: one PDF booklet of an observing list. The first
// page(s) hold the night's table, then each target has a page of its own:
// the head line, the chart with the finder and main-scope views drawn as
// vectors, the information page's lines, its rising, transit and
// setting, and a graph of its altitude through the night with dusk and dawn
// shaded and the Moon's altitude dotted. Drawn in the page module.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chart/chart_display_list.h"
#include "screen/screen.h"

namespace noctavel {

enum class PaperSize { A4, Letter };

struct AltitudeSample {
  std::int64_t instantUtc = 0;
  double altitude = 0;  // degrees
};

struct BookletTarget {
  std::string headLine;                 // name, designation, type, constellation, magnitude, size
  std::string subLine;                  // site, date and local time with its zone
  std::vector<std::string> information; // the information page's lines
  std::string events;                   // "Rises 18:02  Transits 01:30  Sets 08:45  Best 01:30 at 61°"
  std::vector<AltitudeSample> altitude; // the target's through the night
  bool found = true;                    // a row "not found" has no page
};

struct NightBooklet {
  PaperSize paper = PaperSize::A4;
  std::string title;                    // "Night of 2026-01-15"
  std::vector<std::string> nightLines;  // site; dusk and dawn; the Moon
  std::string tableHead;                // column headings of the table
  std::vector<std::string> tableRows;   // one per target, sorted by best time, without the page column
  std::vector<BookletTarget> targets;   // in the table's order
  std::int64_t graphFrom = 0, graphTo = 0;  // the span of the altitude graphs
  std::int64_t dusk = 0, dawn = 0;          // shaded outside (0: no shading)
  int offsetMinutes = 0;                    // local time's zone, for the graph's hours
  std::vector<AltitudeSample> moonAltitude;
  std::string credits;
};

// A target's chart as drawn: the screen, and what its drawing recorded,
// which the page draws as vectors.
struct DrawnChart {
  const Screen& screen;
  const ChartDisplayList& display;
};

// Draws the chart of target `index` and returns it; called once per target
// page in the table's order.
using DrawTargetChart = std::function<DrawnChart(std::size_t index)>;

// Rows of the night's table on one page.
inline constexpr std::size_t kTableRowsPerPage = 60;

// The page number each target's page gets (0 for a target without a page).
std::vector<int> bookletPageNumbers(const NightBooklet& booklet);

}  // namespace noctavel
