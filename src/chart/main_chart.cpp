#include "chart/main_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "chart/catalogue_regions.h"
#include "chart/chart_frame.h"
#include "chart/chart_grid.h"
#include "chart/deep_symbols.h"
#include "chart/east_edge_search.h"
#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"
#include "chart/star_symbol.h"
#include "common/blanks.h"

namespace noctavel {

namespace {

// A grid dot goes only on black chart pixels, so it never covers a star, a
// symbol or a label; pixels off the screen are not black.
bool blackPixel(const Screen& screen, int x, int y) {
  return x >= 0 && y >= 0 && x < Framebuffer::kWidth && y < Framebuffer::kHeight && screen.pixel(x, y) == 0;
}

// Stores a grid dot; a dot beyond the table is not kept (and so never drawn
// by F2, which shows exactly the stored dots). The table holds every dot of
// the densest chart.
void storeGridDot(GridDots& grid, int x, int y) {
  if (grid.count >= GridDots::kEntries) return;
  ++grid.count;
  grid.dots[grid.count] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

void clearGridDots(GridDots& grid) {
  grid.dots.fill({0, 0});
  grid.count = 0;
}

// Draws a star of the table with the dot rule and records it in entry n;
// `exact` is its place before rounding, for the display list.
void plotStar(const MainChartDrawing& d, const StarsRecord& star, int x, int y, int n, ExactPixel exact) {
  const std::string_view spectral = star.SPECTRALTYPE.view().substr(2, 2);
  const float magnitude = static_cast<float>(star.VISMAG) / 10.0f;
  const StarDot dot = starSymbol(magnitude, spectral, d.magnitudeOffset);
  drawStarDot(d.screen, x, y, dot.radius, dot.colour);
  d.stars.entries[n] = {star.HDNUM, x, y};
  d.stars.count = static_cast<std::int16_t>(n + 1);
  if (d.display) d.display->addStar(ChartArea::MainChart, exact, magnitude, star.CONSTELLATION.view());
}

void markFoundObject(const MainChartDrawing& d, int x, int y, ExactPixel exact) {
  const DeepRecord& object = d.catalogue.currentObject;
  const int type = deepSkyType(object.TYPE.view());
  drawDeepSymbol(d.screen, d.symbolImages, type, x, y, SymbolPanel::MainChart);
  if (d.display) {
    ChartItem item;
    item.kind = ChartItemKind::DeepSky;
    item.at = exact;
    item.symbol = type;
    item.marked = true;
    item.label = trimmed(object.OBJECT.view());
    d.display->add(std::move(item));
  }
}

// The display list's main chart begins afresh once the frame is painted.
void beginDisplay(const MainChartDrawing& d, bool polar) {
  if (!d.display) return;
  d.display->clearArea(ChartArea::MainChart);
  d.display->polar = polar;
  d.display->mainChartDrawn = true;
  d.display->screenFill = d.screen.fillCount();
}

// The grid as lines: each line's dots joined where they follow each other,
// one in every few pixels kept so that the rounding of the dots does not
// show as steps.
void recordGrid(const MainChartDrawing& d, const ChartGrid& grid) {
  if (!d.display) return;
  constexpr float kGap = 8, kStep = 12;
  for (const GridLine& line : grid.lines) {
    ChartItem item;
    item.kind = ChartItemKind::GridLine;
    ExactPixel previous{};
    auto flush = [&] {
      if (item.points.empty()) return;
      const ExactPixel last = item.points.back();
      if (last.x != previous.x || last.y != previous.y) item.points.push_back(previous);
      if (item.points.size() > 1) d.display->add(item);
      item.points.clear();
    };
    for (const PixelPoint& dot : line.dots) {
      const ExactPixel here{static_cast<float>(dot.x), static_cast<float>(dot.y)};
      if (!item.points.empty() && (std::fabs(previous.x - here.x) > kGap || std::fabs(previous.y - here.y) > kGap))
        flush();
      if (item.points.empty() || std::hypot(item.points.back().x - here.x, item.points.back().y - here.y) >= kStep)
        item.points.push_back(here);
      previous = here;
    }
    flush();
    if (line.label) {
      ChartItem label;
      label.kind = ChartItemKind::GridLabel;
      label.at = {static_cast<float>((line.label->column - 1) * 8),
                  static_cast<float>((line.label->row - 1) * d.screen.textGrid().cellHeight())};
      label.label = line.label->text;
      d.display->add(std::move(label));
    }
  }
}

void placePointerOnField(Screen& screen, PixelPoint field) {
  if (field.x < 350 && field.y < 325) screen.mouseSetPosition(field.x, field.y);
}

// The walk below, reading only the rows whose pixel row can fall within
// 9..334 (the rows the walk looks at; the rest it passes over), an hour of
// right ascension at a time until it ends.
void walkRowBandStereographic(const MainChartDrawing& d, const StereographicFrame& frame, double edgeRa,
                              TableCursor stars) {
  CatalogueDb& db = d.catalogue;
  int n = 1;
  bool wrapped = false;
  double from = d.chart.chartRa;
  while (true) {
    // The day's last hour takes every right ascension beyond it.
    const double to = from + 1.0 < 24.0 ? from + 1.0 : std::numeric_limits<double>::infinity();
    std::vector<NumberedRecord<StarsRecord>> rows;
    for (const SkyBox& box : mainChartRowBand(frame, from, to)) {
      auto part = db.starsWithin(stars, box);
      rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return std::tie(a.record.RA, a.number) < std::tie(b.record.RA, b.number);
    });
    for (const auto& row : rows) {
      d.screen.pollPoint();
      const StarsRecord& star = row.record;
      const PixelPoint p = projectStereographic(star.RA, star.DEC, frame);
      if (p.y > 334 || p.y < 9) continue;
      if (p.x > 0) {
        plotStar(d, star, p.x, p.y, n, d.display ? projectStereographicExact(star.RA, star.DEC, frame) : ExactPixel{});
        if (++n > PlottedStarTable::kEntries) return;
      }
      if (!(edgeRa > star.RA)) return;
    }
    if (to < 24.0) {
      from = to;
      continue;
    }
    // The chart reaches past 24 hours: go on from 0 hours.
    if (wrapped) return;
    wrapped = true;
    d.chart.chartRa = 0;
    edgeRa -= 24;
    from = 0.0;
  }
}

void walkStarsStereographic(const MainChartDrawing& d, const StereographicFrame& frame, double edgeRa) {
  CatalogueDb& db = d.catalogue;
  Screen& screen = d.screen;
  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "RightAsc");
  if (db.hasPlaceIndex(stars)) {
    walkRowBandStereographic(d, frame, edgeRa, stars);
    db.closeTable(stars);
    return;
  }
  db.seekGreaterOrEqual(stars, {d.chart.chartRa});
  int n = 1;
  bool wrapped = false;
  while (true) {
    screen.pollPoint();
    if (db.atEnd(stars)) {
      // The chart reaches past 24 hours: go on from 0 hours.
      if (wrapped) break;  // an empty table, or a walk round the whole sky
      wrapped = true;
      d.chart.chartRa = 0;
      db.seekGreaterOrEqual(stars, {0.0});
      edgeRa -= 24;
      if (db.atEnd(stars)) break;
    }
    // Most of the walk lies above or below the chart: only a star drawn is
    // retrieved whole.
    const double ra = db.numberField(stars, "RA");
    const PixelPoint p = projectStereographic(ra, db.numberField(stars, "DEC"), frame);
    if (p.y > 334 || p.y < 9) {
      db.moveNext(stars);
      continue;
    }
    if (p.x > 0) {
      StarsRecord star;
      db.retrieve(stars, star);
      plotStar(d, star, p.x, p.y, n, d.display ? projectStereographicExact(ra, star.DEC, frame) : ExactPixel{});
      if (++n > PlottedStarTable::kEntries) break;
    }
    db.moveNext(stars);
    if (!(edgeRa > ra)) break;
  }
  db.closeTable(stars);
}

// F2 waits while the chart is drawn: the grid it shows is the one about to
// be computed, and a press meanwhile shows that grid once it is complete.
void beginChart(Screen& screen, GridDots& grid) {
  screen.keyTraps().suspend(kTrapF2);
  clearGridDots(grid);
  grid.hidden = 1;  // a fresh chart shows no grid until F2
}

// Keeps the dots that fall on black chart pixels, so that the grid never
// covers a star, a symbol or a label, and prints the labels in colours 11 on 8.
void storeGrid(Screen& screen, GridDots& dots, const ChartGrid& grid) {
  screen.setTextColour(11, 8);
  for (const GridLine& line : grid.lines) {
    for (const PixelPoint& dot : line.dots) {
      screen.pollPoint();
      if (blackPixel(screen, dot.x, dot.y)) storeGridDot(dots, dot.x, dot.y);
    }
    if (line.label) screen.printAt(line.label->row, line.label->column, line.label->text);
  }
  screen.setTextColour(screen.textForeground(), 1);
  screen.keyTraps().enable(kTrapF2);
}

}  // namespace

void plotMainChart(const MainChartDrawing& d) {
  ChartView& chart = d.chart;
  d.screen.mouseHide();
  beginChart(d.screen, d.grid);
  d.stars.count = 1;  // the entries of the chart drawn before are no longer on the screen
  chart.chartRaDrawn = chart.chartRa;
  if (chart.chartRa < 0) chart.chartRa += 24;

  const StereographicFrame frame = mainChartFrame(chart.chartRa, chart.chartDec);
  const double edgeRa = searchEastEdge(frame, chart.chartRa, chart.chartDec).ra;

  drawChartFrame(d.screen, d.frame);
  beginDisplay(d, false);
  placePointerOnField(d.screen, projectStereographic(chart.fieldRa, chart.fieldDec, frame));
  walkStarsStereographic(d, frame, edgeRa);

  // Only a found deep-sky object has its mark; a star or body found
  // leaves the last object's record behind.
  if (d.requests.scopeRedrawRequest == 1 && d.selectionKind == 1) {
    const DeepRecord& object = d.catalogue.currentObject;
    const PixelPoint p = projectStereographic(object.RA, object.DEC, frame);
    if (p.y > 9) markFoundObject(d, p.x, p.y, projectStereographicExact(object.RA, object.DEC, frame));
  }

  const ChartGrid grid = stereographicChartGrid(chart.chartRaDrawn, chart.chartDec);
  recordGrid(d, grid);
  storeGrid(d.screen, d.grid, grid);
}

void plotPolarMainChart(const MainChartDrawing& d) {
  ChartView& chart = d.chart;
  Screen& screen = d.screen;
  CatalogueDb& db = d.catalogue;
  screen.mouseHide();
  beginChart(screen, d.grid);
  d.stars.count = 1;
  const bool north = chart.chartDec > 0;
  if (chart.chartRa < 0) chart.chartRa += 24;
  const PolarChartFrame frame = makePolarChartFrame(chart.chartRa, chart.chartDec);
  auto project = [&](double ra, double dec) { return projectPolarChart(ra, dec, frame); };

  drawChartFrame(screen, d.frame);
  beginDisplay(d, true);
  placePointerOnField(screen, project(chart.fieldRa, chart.fieldDec));
  // Only a found deep-sky object has its mark; a star or body found
  // leaves the last object's record behind.
  if (d.requests.scopeRedrawRequest == 1 && d.selectionKind == 1) {
    const DeepRecord& object = db.currentObject;
    const PixelPoint p = project(object.RA, object.DEC);
    markFoundObject(d, p.x, p.y, {static_cast<float>(p.x), static_cast<float>(p.y)});
  }

  // Stars from the pole towards the equator, down to 55 degrees.
  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "Dec");
  if (north) db.moveLast(stars);
  else db.moveFirst(stars);
  int n = 1;
  while (!db.atEnd(stars)) {
    screen.pollPoint();
    const double dec = db.numberField(stars, "DEC");
    const PixelPoint p = project(db.numberField(stars, "RA"), dec);
    // Down to the chart's bottom edge, as the stereographic walk draws.
    if (p.x <= 350 && p.y >= 10 && p.y <= 334) {
      StarsRecord star;
      db.retrieve(stars, star);
      plotStar(d, star, p.x, p.y, n, {static_cast<float>(p.x), static_cast<float>(p.y)});
      if (++n > PlottedStarTable::kEntries) break;
    }
    if (north) db.movePrevious(stars);
    else db.moveNext(stars);
    if (!(std::fabs(dec) > 55)) break;
  }
  db.closeTable(stars);

  const ChartGrid grid = polarChartGrid(chart.chartRa, chart.chartDec);
  recordGrid(d, grid);
  storeGrid(screen, d.grid, grid);
}

}  // namespace noctavel
