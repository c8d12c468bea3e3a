#pragma once
// A program over a copy of the built catalogue in the chart screen's 60-row
// grid, its keys and clicks from a headless script, as the Search button
// leaves it for the search menu.

#include <cstdint>
#include <string>
#include <vector>

#include "chart/main_chart.h"
#include "common/errors.h"
#include "search/search_session.h"
#include "shell/search_inputs.h"
#include "shell/chart_parts.h"
#include "support/real_data_program.h"

namespace noctavel::testing {

struct SearchProgram : RealDataProgram {
  explicit SearchProgram(const std::string& script = "") : RealDataProgram(script) {
    screen.screen.setTextRows(60);
    program.window.rowFactor = 1;
    program.window.saveUnderSlot = 3;
    screen.screen.setTextColour(14, 1);
  }

  // The records a search and its pages take, as the shell hands them over.
  SearchInputs searchInputs() { return searchInputsOf(program); }
  PageRecords pages() { return pageRecordsOf(program); }
  ScreenWindows windows() { return {program.screen, program.window, program.saveUnder}; }

  // The chart screen at a centre, as the Search button finds it.
  void drawChart(double ra, float dec) {
    program.chart.chartRa = ra;
    program.chart.chartDec = dec;
    plotMainChart(mainChartDrawingOf(program));
  }

  // Runs an activity to its end; the run ends early (ProgramExit) only if
  // the script runs out while it still waits for input.
  template <typename Activity>
  bool runsToEnd(Activity&& activity) {
    try {
      activity();
      return true;
    } catch (const ProgramExit&) {
      return false;
    }
  }

  // The text grid from a column to the end of the row, trailing blanks removed.
  std::string rowText(int row, int column = 1) const {
    std::string text = screen.textAt(row, column, static_cast<size_t>(80 - column + 1));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  int failedChecks() const { return screen.backend.failures(); }
  std::vector<std::uint8_t> pixels() const { return screen.screen.framebuffer().pixels(); }
};

}  // namespace noctavel::testing
