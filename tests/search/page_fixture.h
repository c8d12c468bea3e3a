#pragma once
// A program over a copy of the built catalogue, in the chart screen's
// 60-row grid with its constellation tables loaded, for the information pages.

#include <string>

#include "search/information_pages.h"
#include "shell/search_inputs.h"
#include "support/real_data_program.h"

namespace noctavel::testing {

struct PageProgram : RealDataProgram {
  PageProgram() {
    screen.screen.setTextRows(60);
    program.window.rowFactor = 1;
    screen.screen.setTextColour(14, 1);
  }

  // The records the pages take, as the shell hands them over.
  PageRecords pages() { return pageRecordsOf(program); }
  ScreenWindows windows() { return {program.screen, program.window, program.saveUnder}; }

  // The page of a telescope plotted-star entry, from the program's table and record copies.
  void showTelescopeStar(int entry) {
    showTelescopeStarPage(program.screen, pages(), program.telescopeStars, program.telescopeStarRecords,
                          program.telescopeSaoRecords, entry);
  }

  // The text grid from a column to the end of the row, trailing blanks removed.
  std::string rowText(int row, int column = 1) const {
    std::string text = screen.textAt(row, column, static_cast<size_t>(80 - column + 1));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

}  // namespace noctavel::testing
