#pragma once
// The observing-list window: one row per target with where it stands at the
// set time, its rising, transit and setting and its best time, under a
// header with the site, the night and the Moon. Keys: Up/Down, PgUp/PgDn,
// Home/End move; S sorts by the next order; D or Del removes the row; Enter
// plots the row's finder chart; W writes the list under a name, R reads a
// named list; P prints the night; Esc closes.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "chart/chart_view.h"
#include "chart/constellation_tables.h"
#include "common/working_directory.h"
#include "plan/night_plan.h"
#include "plan/observing_list.h"
#include "scopes/page_selection.h"
#include "screen/window.h"
#include "sky/solar_system.h"

namespace noctavel {

// What the window keeps between openings, and the order the chart's
// PgDn / PgUp step through.
struct ListWindowState {
  NightOrder order = NightOrder::BestTime;
  std::vector<std::string> shownNames;  // the list's names as last shown
  int selected = 0;
  int top = 0;
  std::optional<int> charted;           // the row whose finder chart was plotted last
};

// The records the window reads and changes. `printNight` prints the list
// (the shell binds it to the printer); `listFile` is where the list is kept.
struct ListWindowInputs {
  ScreenWindows windows;
  CatalogueDb& catalogue;
  const ConstellationTable& constellations;
  const SiteSetup& site;
  std::int64_t instantUtc;
  const WorkingDirectory& directory;
  ObservingList& list;
  ListWindowState& state;
  ChartView& chart;
  ChartRequests& requests;
  PageSelection& selection;
  SolarSystemBody& selectedBody;
  std::function<void()> printNight;
};

// Runs the window until Esc or Enter; Enter hands the row's finder chart to
// the chart (plotWithoutPrompt set). The window's capture is put back.
void runListWindow(const ListWindowInputs& inputs);

// The rows of the list in the window's order (the state's order), the
// state's shown names refreshed.
std::vector<NightRow> orderedNightRows(const ListWindowInputs& inputs, const NightOverview& overview);

// Hands the finder chart of a row to the chart: the chart and views centred,
// the page selection set for the target (its record current). False for a
// row not found.
bool handOffRow(const ListWindowInputs& inputs, const NightRow& row);

// PgDn / PgUp on the chart: the finder chart of the next (step 1) or
// previous (-1) target after the one plotted last. False when there is none.
bool stepListTarget(const ListWindowInputs& inputs, int step);

// One row of the window, 75 columns.
std::string listRowText(const NightRow& row, int offsetMinutes);
// The header lines of the window and the night's table page.
std::string siteLine(const NightOverview& overview);
std::string nightLine(const NightOverview& overview);

}  // namespace noctavel
