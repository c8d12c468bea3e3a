#pragma once
// Everything the program shares for the run, owned by one object and handed
// by reference to the code that reads or changes it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_view.h"
#include "chart/constellation_tables.h"
#include "chart/plotted_tables.h"
#include "common/working_directory.h"
#include "output/printer_channel.h"
#include "scopes/scope_setup.h"
#include "screen/image_block.h"
#include "screen/save_under.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace noctavel {

// Flags and values of the shell (16-bit integers unless noted).
struct ShellState {
  std::int16_t plotWithoutPrompt = 0;
  std::int16_t scopeRedrawRequest = 0;
  std::int16_t pageJustShown = 0;
  std::int16_t magnitudeOffset = 0;
  std::int16_t gridHidden = 1;
  std::int16_t selectedObjectKind = 0;
  std::int16_t lastMenuButton = 0;
  float scopeViewSelector = 2.0f;  // 2.0 stereographic, 1.0 polar telescope views
  float mainOutlineShown = 0.0f;
  float unexpectedErrorCount = 0.0f;
  std::string setupName = "scopes";
  std::string printerName;
  PointerState pointer;
};

// Texts of the title window that come from the build.
struct TitleTexts {
  std::string titleLine;    // 23 characters: the product name and a subtitle
  std::string contentLine;  // 46 characters: what the catalogue holds
};

struct Program {
  Program(Screen& screen, WorkingDirectory directory, std::unique_ptr<PrinterChannel> printer, TitleTexts title);

  Screen& screen;
  WorkingDirectory directory;
  SaveUnderFiles saveUnder;
  std::unique_ptr<PrinterChannel> printer;
  TitleTexts title;

  WindowState window;
  ShellState shell;
  ChartView chart;
  ScopeSetup scopes;

  PlottedStarTable mainChartStars;
  PlottedStarTable telescopeStars;
  PlottedObjectTable plottedObjects;
  GridDots gridDots;
  DeepTypeToggle deepTypeToggle{};
  std::array<ImageBlock, 7> symbolImages;  // by deep-sky type 1..6

  ConstellationTable constellations;
  ShowconTable showcon;

  // Closes every open file of the program (catalogue tables, star files).
  void closeAllFiles();
  std::vector<std::function<void()>> fileClosers;
};

}  // namespace noctavel
