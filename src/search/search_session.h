#pragma once
// What one run of the search menu shares between its lookups and the
// customised search.

#include "catalogue/catalogue_db.h"
#include "chart/chart_view.h"
#include "screen/backend.h"
#include "screen/window.h"
#include "search/information_pages.h"
#include "sky/solar_system.h"

namespace noctavel {

// How a lookup hands control back to the search menu: stay (cancelled or
// nothing found; the menu waits for the next choice) or leave (a page was
// shown; the menu closes).
enum class LookupOutcome { Stay, Leave };

// Cursors a lookup may leave open for the next one to close.
struct SearchSession {
  TableCursor deep;       // the Deep cursor of the object lookup and the walk
  TableCursor starNames;  // the StarName cursor of the star lookup
};

// What a search reads and changes: the screen and its dialog windows, the
// records of the pages it shows (the catalogue, the constellation tables,
// the sky at the set time, the page selection), the chart view and chart
// requests a finder chart is handed to, the body whose page a body's finder
// chart shows, and the pointer the menus poll.
struct SearchInputs {
  ScreenWindows windows;
  PageRecords pages;
  ChartView& chart;
  ChartRequests& requests;
  SolarSystemBody& selectedBody;
  PointerState& pointer;
};

}  // namespace noctavel
