#pragma once
// The main chart: the bright stars of the catalogue, the found object and the
// coordinate grid, drawn over a fresh chart frame. Both plotters hide the
// pointer and leave it hidden.

#include <array>
#include <cstdint>

#include "catalogue/catalogue_db.h"
#include "chart/chart_display_list.h"
#include "chart/chart_frame.h"
#include "chart/chart_view.h"
#include "chart/plotted_tables.h"
#include "screen/image_block.h"
#include "screen/screen.h"

namespace noctavel {

// What the main chart draws from and fills: its centre (put in range, and
// the stereographic chart's drawn centre kept), the redraw request and the
// kind of page selected (a found object is marked while a redraw is asked
// for and an object is selected), the star table and the grid dots it
// refills, the deep-sky symbols, the magnitude offset of the star dots, and
// the frame it draws on; and the display list it records what it draws in
// (none: nothing recorded).
struct MainChartDrawing {
  Screen& screen;
  CatalogueDb& catalogue;
  ChartView& chart;
  const ChartRequests& requests;
  std::int16_t selectionKind;
  PlottedStarTable& stars;
  GridDots& grid;
  const std::array<ImageBlock, 7>& symbolImages;  // by deep-sky type 1..6
  int magnitudeOffset;
  ChartFrameInputs frame;
  ChartDisplayList* display = nullptr;
};

// Stereographic chart of a 30-degree field (|chartDec| at most 75).
void plotMainChart(const MainChartDrawing& drawing);
// Polar chart, walking the stars from the pole.
void plotPolarMainChart(const MainChartDrawing& drawing);

}  // namespace noctavel
