// The window's actions on a drawn finder chart (of M42, or NGC 188 below), each timed from its
// call to the end of its last drawing: a right click on the main chart (both
// telescope views drawn again), the finder chart itself (chart and views), the
// F2, L, B and H toggles, the star and the object panel pages of a left click,
// and a search hit (the object lookup of "M42" and its window page). Each runs
// at the default set-up on the built data, and at 60-degree views to
// magnitude 12 with the 2.5-million-star file of bench-data/ ("wide_2_5M"),
// there also on the polar chart of NGC 188, 5 degrees from the north pole
// ("wide_polar_2_5M": the views in the polar form, from the polar files).
// The budget of each is one frame, 16 ms; "largest" runs them all in turn and
// reports each one's time and the largest. Counters: view_stars, the stars
// the last drawing of the views drew; faint_read, star-file records read per
// action.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_program.h"
#include "chart/plotted_tables.h"
#include "chart/star_files.h"
#include "search/information_pages.h"
#include "search/object_lookup.h"
#include "shell/activities.h"
#include "shell/chart_export.h"
#include "shell/main_loop.h"
#include "shell/search_inputs.h"
#include "shell/sky_on_chart.h"

namespace {

using namespace noctavel;

const std::filesystem::path kData = NOCTAVEL_DATA_DIR;
const std::filesystem::path kSynthetic = std::filesystem::path(NOCTAVEL_DATA_DIR) / ".." / "bench-data";
struct Target {
  const char* name;
  double ra, dec;
};
constexpr Target kM42{"M42", 5.58814, -5.3911};
constexpr Target kNgc188{"NGC 188", 0.7909806, 85.269639};

enum class SetUp { Default, Wide, WidePolar };

// The chart screen of the finder chart of the target, as the window shows it after
// the search's hand-off.
struct ChartScreen {
  explicit ChartScreen(SetUp setUp, const std::filesystem::path& dir)
      : backend({}, true, report), screen(backend), program(screen, WorkingDirectory(dir), nullptr, {}),
        wide(setUp != SetUp::Default), target(setUp == SetUp::WidePolar ? kNgc188 : kM42) {
    program.reproducibleTime = true;
    installActivities(program);
    resetSharedTables(program);
    screen.setTextRows(30);
    loadResources(program);
    program.shell.pointer = {0, 100, 100};
    if (wide) {
      program.scopes.finderField = program.scopes.mainField = "60";
      program.scopes.finderMagLimit = program.scopes.mainMagLimit = 12.0f;
    }
    finderChart();
  }

  // The window pages' screen captures go with the run.
  ~ChartScreen() { program.saveUnder.deleteAll(); }

  void finderChart() {
    const TableCursor deep = program.catalogue.openTable("stardata.dbf", "Deep");
    findObject(program.catalogue, deep, target.name);
    program.catalogue.closeAllTables();
    drawExportFinderChart(program, target.ra, target.dec, 1);
  }

  std::ostringstream report;
  HeadlessBackend backend;
  Screen screen;
  Program program;
  bool wide = false;
  Target target;
};

using Action = std::function<void(ChartScreen&, std::int64_t iteration)>;

void windowAction(benchmark::State& state, SetUp setUp, const Action& action) {
  if (!dataBuiltOrSkip(state)) return;
  std::filesystem::path dir = kData;
  if (setUp != SetUp::Default) {
    if (!std::filesystem::exists(kSynthetic / "sao.dat")) {
      state.SkipWithError(("no star files in " + kSynthetic.string()).c_str());
      return;
    }
    dir = linkedDataCopy("actions-bench", kSynthetic);
  }
  {
    std::unique_ptr<ChartScreen> chart;
    try {
      chart = std::make_unique<ChartScreen>(setUp, dir);
    } catch (const RuntimeError& error) {
      state.SkipWithError(error.what());
    }
    if (chart) {
      std::int64_t n = 0;
      const std::int64_t before = starRecordsReadInProcess();
      for (auto _ : state) action(*chart, n++);
      state.counters["view_stars"] = chart->program.telescopeStars.drawn;
      state.counters["faint_read"] = benchmark::Counter(static_cast<double>(starRecordsReadInProcess() - before),
                                                        benchmark::Counter::kAvgIterations);
    }
  }
  if (dir != kData) std::filesystem::remove_all(dir);
}

// Alternately a little left and right of the middle of the main chart.
void rightClickAction(ChartScreen& c, std::int64_t n) { rightClick(c.program, n % 2 ? 160 : 190, 170); }
void finderChartAction(ChartScreen& c, std::int64_t) { c.finderChart(); }
void gridAction(ChartScreen& c, std::int64_t) { toggleGridDots(c.program); }
void figuresAction(ChartScreen& c, std::int64_t) { toggleSkyOverlay(c.program, SkyOverlay::Figures); }
void boundariesAction(ChartScreen& c, std::int64_t) { toggleSkyOverlay(c.program, SkyOverlay::Boundaries); }
void horizonAction(ChartScreen& c, std::int64_t) { toggleSkyOverlay(c.program, SkyOverlay::Horizon); }

// A left click on the first star of the main chart's table, and on its first object.
void starPageAction(ChartScreen& c, std::int64_t) {
  const auto& entry = c.program.mainChartStars.entries[1];
  identify(c.program, entry[1], entry[2]);
}

void objectPageAction(ChartScreen& c, std::int64_t) {
  const PlottedObject& entry = c.program.plottedObjects.entries[1];
  identify(c.program, entry.x, entry.y);
}

// What follows the typed name's Enter: the lookup and the object window page
// over the chart.
void searchHitAction(ChartScreen& c, std::int64_t) {
  const SearchInputs search = searchInputsOf(c.program);
  CatalogueDb& db = c.program.catalogue;
  const TableCursor deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(deep, "DeepObject");
  findObject(db, deep, c.target.name);
  showObjectWindowPage(search.windows, search.pages);
  db.closeAllTables();
}

using NamedAction = std::pair<const char*, void (*)(ChartScreen&, std::int64_t)>;
constexpr NamedAction kActions[] = {
    {"right_click", rightClickAction}, {"finder_chart", finderChartAction}, {"f2_grid", gridAction},
    {"l_figures", figuresAction},       {"b_boundaries", boundariesAction}, {"h_horizon", horizonAction},
    {"star_page", starPageAction},      {"object_page", objectPageAction},  {"search_hit", searchHitAction},
};

// Every action in turn, each timed on its own: a counter for each (ms, the
// mean over the runs) and "largest", the slowest of them, against the frame.
void everyAction(ChartScreen& c, std::int64_t n, std::vector<double>& totals) {
  for (std::size_t i = 0; i < std::size(kActions); ++i) {
    const auto start = std::chrono::steady_clock::now();
    kActions[i].second(c, n);
    totals[i] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
}

void actions(SetUp setUp, const char* setUpName) {
  for (const auto& [name, action] : kActions) {
    benchmark::RegisterBenchmark((std::string("windowAction/") + setUpName + "/" + name).c_str(),
                                 [setUp, action](benchmark::State& state) { windowAction(state, setUp, action); })
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark((std::string("windowAction/") + setUpName + "/largest").c_str(),
                               [setUp](benchmark::State& state) {
                                 std::vector<double> totals(std::size(kActions), 0.0);
                                 std::int64_t runs = 0;
                                 windowAction(state, setUp, [&](ChartScreen& c, std::int64_t n) {
                                   everyAction(c, n, totals);
                                   ++runs;
                                 });
                                 if (runs == 0) return;
                                 double largest = 0;
                                 for (std::size_t i = 0; i < totals.size(); ++i) {
                                   state.counters[std::string(kActions[i].first) + "_ms"] = totals[i] / runs;
                                   largest = std::max(largest, totals[i] / runs);
                                 }
                                 state.counters["largest_ms"] = largest;
                               })
      ->Unit(benchmark::kMillisecond);
}

const bool kRegistered = [] {
  actions(SetUp::Default, "default");
  actions(SetUp::Wide, "wide_2_5M");
  actions(SetUp::WidePolar, "wide_polar_2_5M");
  return true;
}();

}  // namespace
