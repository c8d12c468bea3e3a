#include "chart/main_chart.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "chart/chart_frame.h"
#include "chart/deep_symbols.h"
#include "chart/east_edge_search.h"
#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"
#include "chart/star_symbol.h"
#include "common/number_text.h"

namespace noctavel {

namespace {

// FIX: the integer part, toward zero.
double fix(double value) { return std::trunc(value); }

// A grid dot goes only on black chart pixels, so it never covers a star, a
// symbol or a label; pixels off the screen are not black.
bool blackPixel(const Screen& screen, int x, int y) {
  return x >= 0 && y >= 0 && x < Framebuffer::kWidth && y < Framebuffer::kHeight && screen.pixel(x, y) == 0;
}

// Stores a grid dot; dots beyond the table's 5000 are not kept (and so never
// drawn by F2, which shows exactly the stored dots).
void storeGridDot(GridDots& grid, int x, int y) {
  if (grid.count >= GridDots::kEntries) return;
  ++grid.count;
  grid.dots[grid.count] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

void clearGridDots(GridDots& grid) {
  grid.dots.fill({0, 0});
  grid.count = 0;
}

// Draws a star of the table with the dot rule and records it in entry n.
void plotStar(Program& program, const StarsRecord& star, int x, int y, int n) {
  const std::string_view spectral = star.SPECTRALTYPE.view().substr(2, 2);
  const StarDot dot = starSymbol(static_cast<float>(star.VISMAG) / 10.0f, spectral, program.shell.magnitudeOffset);
  drawStarDot(program.screen, x, y, dot.radius, dot.colour);
  program.mainChartStars.entries[n] = {star.HDNUM, x, y};
  program.mainChartStars.count = static_cast<std::int16_t>(n + 1);
}

void markFoundObject(Program& program, int x, int y) {
  const DeepRecord& object = program.catalogue.currentObject;
  drawDeepSymbol(program.screen, program.symbolImages, deepSkyType(object.TYPE.view()), x, y, SymbolPanel::MainChart);
}

void placePointerOnField(Program& program, PixelPoint field) {
  if (field.x < 350 && field.y < 325) program.screen.mouseSetPosition(field.x, field.y);
}

void walkStarsStereographic(Program& program, const StereographicFrame& frame, double& edgeRa) {
  CatalogueDb& db = program.catalogue;
  Screen& screen = program.screen;
  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "RightAsc");
  db.seekGreaterOrEqual(stars, {program.chart.chartRa});
  int n = 1;
  bool wrapped = false;
  while (true) {
    screen.pollPoint();
    if (db.atEnd(stars)) {
      // The chart reaches past 24 hours: go on from 0 hours.
      if (wrapped) break;  // an empty table, or a walk round the whole sky
      wrapped = true;
      program.chart.chartRa = 0;
      db.seekGreaterOrEqual(stars, {0.0});
      edgeRa -= 24;
      if (db.atEnd(stars)) break;
    }
    db.retrieve(stars);
    const StarsRecord& star = db.currentStar;
    const PixelPoint p = projectStereographic(star.RA, star.DEC, frame);
    if (p.y > 334 || p.y < 9) {
      db.moveNext(stars);
      continue;
    }
    if (p.x > 0) {
      plotStar(program, star, p.x, p.y, n);
      if (++n > PlottedStarTable::kEntries) break;
    }
    const double ra = star.RA;
    db.moveNext(stars);
    if (!(edgeRa > ra)) break;
  }
  db.closeTable(stars);
}

void declinationLines(Program& program, const StereographicFrame& grid, double edgeRa) {
  Screen& screen = program.screen;
  const float chartDec = program.chart.chartDec;
  for (float dec = chartDec - 25; dec < chartDec + 25; dec += 5) {
    bool labelled = false;
    double ra = program.chart.chartRa - 4;
    const DeclinationTerms parallel = declinationTerms(dec);
    do {
      screen.pollPoint();
      ra += 0.01;
      const PixelPoint p = projectStereographic(ra, parallel, grid);
      if (p.x < 350 && blackPixel(screen, p.x, p.y)) {
        storeGridDot(program.gridDots, p.x, p.y);
        if (!labelled) {
          const int row = p.y / 8 + 1;
          if (row > 2 && row < 41) screen.printAt(row, 45, numberText(static_cast<float>(fix(dec))));
          labelled = true;
        }
      }
    } while (ra < edgeRa + 5);
  }
}

std::string rightAscensionLabel(double ra) {
  const double hours = std::floor(ra);
  return numberText(hours) + "h" + withoutLeadingBlank(numberText((ra - hours) * 60)) + "\"";
}

void rightAscensionLines(Program& program, const StereographicFrame& grid, double edgeRa, float edgeDec) {
  Screen& screen = program.screen;
  const float chartDec = program.chart.chartDec;
  double ra = fix(program.chart.chartRaDrawn) - 1;
  if (edgeRa + 4 < ra) edgeRa = ra + 1;
  std::string label;
  do {
    bool labelled = false;
    float dec = static_cast<float>(fix(chartDec - 25));
    bool lineEnded = false;
    do {
      screen.pollPoint();
      dec += 0.15f;
      const PixelPoint p = projectStereographic(ra, dec, grid);
      if (std::fabs(dec) <= 80 && p.x < 350 && blackPixel(screen, p.x, p.y)) {
        storeGridDot(program.gridDots, p.x, p.y);
        if (!labelled) {
          const int column = p.x / 8 - 1;
          const bool fits = column > 1 && column < 41;
          if (chartDec >= 0) {
            if (fits) screen.printAt(43, column - 1, label);
            labelled = true;
          } else if (p.y < 13) {
            if (fits) {
              screen.printAt(1, column - 1, label);
              lineEnded = true;
            } else {
              labelled = true;
            }
          }
        }
      }
    } while (!lineEnded && dec < edgeDec + 25);
    ra += 0.5;
    if (ra >= 24) {
      ra -= 24;
      edgeRa = 0;
    }
    if (ra < 0) {
      ra += 24;
      edgeRa = 20;
    }
    label = rightAscensionLabel(ra);
  } while (ra < edgeRa + 4);
}

void beginGrid(Program& program) {
  program.screen.keyTraps().suspend(kTrapF2);
  program.screen.setTextColour(11, 8);
  clearGridDots(program.gridDots);
}

void endGrid(Program& program) {
  program.screen.keyTraps().enable(kTrapF2);
  program.screen.setTextColour(program.screen.textForeground(), 1);
}

}  // namespace

void plotMainChart(Program& program) {
  ChartView& chart = program.chart;
  program.screen.mouseHide();
  chart.chartRaDrawn = chart.chartRa;
  if (chart.chartRa < 0) chart.chartRa += 24;

  const StereographicFrame frame = mainChartFrame(chart.chartRa, chart.chartDec);
  const EastEdge edge =
      searchEastEdge(frame, PixelPoint{0, 0}, chart.chartRa, chart.chartDec, kMainChartEastEdge, chart.chartDec);
  double edgeRa = edge.ra;

  drawChartFrame(program);
  placePointerOnField(program, projectStereographic(chart.fieldRa, chart.fieldDec, frame));
  walkStarsStereographic(program, frame, edgeRa);

  if (program.shell.scopeRedrawRequest == 1) {
    const DeepRecord& object = program.catalogue.currentObject;
    const PixelPoint p = projectStereographic(object.RA, object.DEC, frame);
    if (p.y > 9) markFoundObject(program, p.x, p.y);
  }

  beginGrid(program);
  const StereographicFrame grid = mainChartFrame(chart.chartRaDrawn, chart.chartDec);
  declinationLines(program, grid, edgeRa);
  rightAscensionLines(program, grid, edgeRa, edge.dec);
  endGrid(program);
}

void plotPolarMainChart(Program& program) {
  ChartView& chart = program.chart;
  Screen& screen = program.screen;
  CatalogueDb& db = program.catalogue;
  screen.mouseHide();
  const bool north = chart.chartDec > 0;
  if (chart.chartRa < 0) chart.chartRa += 24;
  const PolarChartFrame frame = makePolarChartFrame(chart.chartRa, chart.chartDec);
  auto project = [&](double ra, double dec) { return projectPolarChart(ra, dec, frame); };

  drawChartFrame(program);
  placePointerOnField(program, project(chart.fieldRa, chart.fieldDec));
  if (program.shell.scopeRedrawRequest == 1) {
    const DeepRecord& object = db.currentObject;
    const PixelPoint p = project(object.RA, object.DEC);
    markFoundObject(program, p.x, p.y);
  }

  // Stars from the pole towards the equator, down to 55 degrees.
  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "Dec");
  if (north) db.moveLast(stars);
  else db.moveFirst(stars);
  int n = 1;
  while (!db.atEnd(stars)) {
    screen.pollPoint();
    db.retrieve(stars);
    const StarsRecord& star = db.currentStar;
    const PixelPoint p = project(star.RA, star.DEC);
    if (p.x <= 350 && p.y >= 10 && p.y <= 325) {
      plotStar(program, star, p.x, p.y, n);
      if (++n > PlottedStarTable::kEntries) break;
    }
    const double dec = star.DEC;
    if (north) db.movePrevious(stars);
    else db.moveNext(stars);
    if (!(std::fabs(dec) > 55)) break;
  }
  db.closeTable(stars);

  beginGrid(program);
  for (float dec = 85; dec > 50; dec -= 5) {
    for (float ra = 0; ra < 24; ra += 0.5f / (90 - dec)) {
      screen.pollPoint();
      const PixelPoint p = project(ra, dec);
      if (p.x < 350 && blackPixel(screen, p.x, p.y)) storeGridDot(program.gridDots, p.x, p.y);
    }
  }
  for (float ra = 0; ra < 24; ra += 1) {
    for (float dec = 85; dec > 55; dec -= 0.1f) {
      screen.pollPoint();
      const PixelPoint p = project(ra, dec);
      if (p.x >= 350) break;
      if (p.y >= 335) {
        const int column = p.x / 8 - 1;
        if (column > 1 && column < 41) screen.printAt(43, column + 1, numberText(ra));
        break;
      }
      if (blackPixel(screen, p.x, p.y)) storeGridDot(program.gridDots, p.x, p.y);
    }
  }
  screen.keyTraps().enable(kTrapF2);
}

}  // namespace noctavel
