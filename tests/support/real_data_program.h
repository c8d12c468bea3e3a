#pragma once
// A Program over a copy of the data directory the build produced (the real
// catalogue), with start-up's resources loaded: symbols, constellation
// tables, the default set-up and every deep-sky type shown.

#include <string>

#include "chart/chart_display_list.h"
#include "screen/framebuffer.h"

#include "chart/constellation_tables.h"
#include "scopes/scope_setup.h"
#include "shell/startup.h"
#include "support/test_program.h"

namespace noctavel::testing {

struct RealDataProgram : TestProgram {
  explicit RealDataProgram(const std::string& script = "") : TestProgram(script, NOCTAVEL_TEST_DATA_DIR) {
    for (int k = 1; k <= 7; ++k) program.deepTypeToggle[k] = static_cast<std::int16_t>(k);
    loadSymbolImages(program);
    loadConstellationTables(program.directory, program.constellations, program.showcon);
    loadScopeSetup(dir / "scopes.sav", program.scopes);
  }

  // The screen the telescope views are drawn on (60 text rows), the pointer
  // off both views.
  void readyForViews() {
    screen.screen.setTextRows(60);
    program.shell.pointer = {0, 100, 100};
  }

  // The chart and both views about (ra, dec), both views `field` degrees
  // wide to magnitude `limit`.
  void aimViews(double ra, float dec, const std::string& field, float limit) {
    program.chart.fieldRa = program.chart.chartRa = ra;
    program.chart.fieldDec = program.chart.chartDec = dec;
    program.scopes.finderField = program.scopes.mainField = field;
    program.scopes.finderMagLimit = program.scopes.mainMagLimit = limit;
  }

  // Everything a drawing of the chart or the views leaves behind, as bytes:
  // the pixels, the plotted tables and record copies, the display list's
  // items, the chart's stored right ascension and the busy glyph's count.
  std::string drawnState() const {
    std::string out;
    for (int y = 0; y < Framebuffer::kHeight; ++y) {
      for (int x = 0; x < Framebuffer::kWidth; ++x) out += static_cast<char>(screen.screen.pixel(x, y));
    }
    auto add = [&](const auto& value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(program.telescopeStars);
    add(program.plottedObjects);
    add(program.mainChartStars);
    for (const SaoStarRecord& star : program.telescopeSaoRecords) add(star);
    for (const StarsRecord& star : program.telescopeStarRecords) {
      add(star.HDNUM);
      add(star.RA);
      add(star.DEC);
      add(star.VISMAG);
    }
    for (const ChartItem& item : program.chartDisplay.items) {
      add(item.kind);
      add(item.area);
      add(item.at);
      add(item.magnitude);
    }
    for (const std::vector<StarMark>& stars : program.chartDisplay.stars) {
      add(stars.size());
      for (const StarMark& star : stars) add(star);
    }
    add(program.chart.chartRa);
    add(program.window.spinnerCounter);
    return out;
  }

  // The catalogue records, looked up as the program does.
  StarsRecord star(std::int32_t hd) {
    CatalogueDb& db = program.catalogue;
    const TableCursor stars = db.openTable("stardata.dbf", "Stars");
    db.setIndex(stars, "Hdcat");
    db.seekEqual(stars, {hd});
    db.retrieve(stars);
    db.closeTable(stars);
    return db.currentStar;
  }

  DeepRecord object(const std::string& name) {
    CatalogueDb& db = program.catalogue;
    const TableCursor deep = db.openTable("stardata.dbf", "Deep");
    db.setIndex(deep, "DeepObject");
    db.seekEqual(deep, {name});
    db.retrieve(deep);
    db.closeTable(deep);
    return db.currentObject;
  }
};

}  // namespace noctavel::testing
