#pragma once
// A program over a copy of the built catalogue, in the chart screen's
// 60-row grid with its constellation tables loaded, for the information pages.

#include <string>

#include "chart/constellation_tables.h"
#include "support/test_program.h"

namespace noctavel::testing {

struct PageProgram : TestProgram {
  PageProgram() : TestProgram("", NOCTAVEL_TEST_DATA_DIR) {
    screen.screen.setTextRows(60);
    program.window.rowFactor = 1;
    loadConstellationTables(program.directory, program.constellations, program.showcon);
    screen.screen.setTextColour(14, 1);
  }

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

  // The text grid from a column to the end of the row, trailing blanks removed.
  std::string rowText(int row, int column = 1) const {
    std::string text = screen.textAt(row, column, static_cast<size_t>(80 - column + 1));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

}  // namespace noctavel::testing
