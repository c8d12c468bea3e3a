#include "shell/sky_on_chart.h"

#include <cmath>

#include "chart/body_views.h"
#include "chart/main_chart_middle.h"
#include "chart/reflex_rings.h"
#include "chart/sky_overlay_mapping.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "scopes/telescope_panel.h"
#include "search/body_pages.h"
#include "shell/chart_parts.h"
#include "shell/control_loop.h"
#include "shell/main_loop.h"
#include "shell/unwritable_directory.h"
#include "sky/observing_time.h"
#include "sky/site_dialog.h"
#include "sky/sky_page_line.h"

namespace noctavel {

namespace {

constexpr int kSiteDialogSlot = 2;

// The pixels the grid will light when shown: overlays leave them to it.
std::vector<bool> gridMask(const GridDots& grid) {
  std::vector<bool> mask(static_cast<size_t>(Framebuffer::kWidth) * Framebuffer::kHeight, false);
  // Entries count from 1, and the second bound keeps a too large count from reading past the
  // table.
  for (int k = 1; k <= grid.count && k <= GridDots::kEntries; ++k) {
    const int x = grid.dots[k][0], y = grid.dots[k][1];
    // Dots outside the framebuffer are skipped because the mask is one flat array, row after row:
    // x = -1 on row 1 would otherwise mark the last pixel of row 0.
    if (x >= 0 && y >= 0 && x < Framebuffer::kWidth && y < Framebuffer::kHeight)
      mask[static_cast<size_t>(y) * Framebuffer::kWidth + static_cast<size_t>(x)] = true;
  }
  return mask;
}

// The polylines of the figures or the boundaries, read on first use. A
// table that cannot be read is reported once in the information box and
// its overlay turned off; the chart stays as it is. Empty when not read.
const std::vector<SkyPolyline>& overlayLines(Program& program, SkyOverlay overlay) {
  SkyOverlays& overlays = program.skyOverlays;
  const bool figures = overlay == SkyOverlay::Figures;
  std::vector<SkyPolyline>& lines = figures ? overlays.figureLines : overlays.boundaryLines;
  bool& read = figures ? overlays.figureLinesRead : overlays.boundaryLinesRead;
  if (read) return lines;
  const char* name = figures ? kConstellationLinesFile : kConstellationBordersFile;
  try {
    lines = readSkyPolylines(program.directory.require(name));
    read = true;
  } catch (const RuntimeError& error) {
    lines.clear();
    overlays.of(overlay).shown = false;
    Screen& screen = program.screen;
    screen.setTextColour(15, 1);
    blankInformationText(screen);
    screen.printAt(48, kInformationColumn, "  Error " + numberText(error.code()) + " in " + name);
    screen.printAt(49, kInformationColumn,
                   figures ? "  The constellation figures are off" : "  The constellation boundaries are off");
  }
  return lines;
}

ChartItemKind displayKindOf(SkyOverlay overlay) {
  switch (overlay) {
    case SkyOverlay::Horizon: return ChartItemKind::HorizonLine;
    case SkyOverlay::Figures: return ChartItemKind::FigureLine;
    case SkyOverlay::Boundaries: break;
    case SkyOverlay::Rings: return ChartItemKind::RingLine;
  }
  return ChartItemKind::BoundaryLine;
}

void recordPaths(Program& program, ChartItemKind kind, std::vector<std::vector<ExactPixel>> paths) {
  for (std::vector<ExactPixel>& path : paths) {
    ChartItem item;
    item.kind = kind;
    item.points = std::move(path);
    program.chartDisplay.add(std::move(item));
  }
}

// Takes an overlay out of the display list.
void forgetOverlay(Program& program, SkyOverlay overlay) {
  program.chartDisplay.clearKind(displayKindOf(overlay));
  if (overlay == SkyOverlay::Horizon) program.chartDisplay.clearKind(ChartItemKind::HorizonLabel);
}

void drawOverlay(Program& program, SkyOverlay overlay, const MainChartMapping& mapping, double jd,
                 const std::vector<bool>& mask) {
  OverlayPixels& drawn = program.skyOverlays.of(overlay);
  forgetOverlay(program, overlay);
  switch (overlay) {
    case SkyOverlay::Horizon: {
      HorizonDrawing horizon = horizonDrawing(mapping, program.site.site, jd);
      drawOverlayPixels(program.screen, horizon.dots, horizon.letters, kHorizonColour, mask, drawn);
      recordPaths(program, ChartItemKind::HorizonLine, std::move(horizon.paths));
      for (const auto& [at, letter] : horizon.letters) {
        ChartItem item;
        item.kind = ChartItemKind::HorizonLabel;
        item.at = {static_cast<float>(at.x + 2), static_cast<float>(at.y - 9)};
        item.label = std::string(1, letter);
        program.chartDisplay.add(std::move(item));
      }
      break;
    }
    case SkyOverlay::Figures:
    case SkyOverlay::Boundaries: {
      const std::vector<SkyPolyline>& lines = overlayLines(program, overlay);
      if (!drawn.shown) break;  // its table could not be read
      PolylineDrawing drawing = polylineDrawing(mapping, lines);
      const int colour = overlay == SkyOverlay::Figures ? kFigureColour : kBoundaryColour;
      drawOverlayPixels(program.screen, drawing.dots, {}, colour, mask, drawn);
      recordPaths(program, displayKindOf(overlay), std::move(drawing.paths));
      break;
    }
    case SkyOverlay::Rings: {
      const EquatorialPosition centre{program.chart.fieldRa, program.chart.fieldDec};
      drawOverlayPixels(program.screen, reflexRingDots(mapping, centre, program.scopes.ringSizes), {},
                        kReflexRingColour, mask, drawn);
      recordPaths(program, ChartItemKind::RingLine,
                  polylinePaths(mapping, reflexRingLines(centre, program.scopes.ringSizes)));
      break;
    }
  }
}

// The screen direction towards the Sun from a body on the main chart.
std::pair<double, double> sunwardOnChart(const MainChartMapping& mapping, PixelPoint at,
                                         const EquatorialPosition& body, const EquatorialPosition& sun) {
  // Maps a second point, taken from the body towards the Sun, and scales the pixel difference to
  // length 1: dx = 3, dy = -4 gives (0.6, -0.8). When that point has no pixel, or shares the
  // body's own, the answer is (1, 0), which also avoids a division by zero.
  const std::optional<PixelPoint> there = mainChartPixel(mapping, pointTowards(body, sun, 1.0));
  if (!there) return {1, 0};
  const double dx = there->x - at.x, dy = there->y - at.y, length = std::hypot(dx, dy);
  return length > 0 ? std::pair{dx / length, dy / length} : std::pair{1.0, 0.0};
}

void drawBodiesOnMainChart(Program& program, const MainChartMapping& mapping) {
  program.mainChartBodies.clear();
  std::erase_if(program.chartDisplay.items, [](const ChartItem& item) {
    return item.kind == ChartItemKind::Body && item.area == ChartArea::MainChart;
  });
  // The chart spans about 30 degrees: everything within 35 of its middle.
  const ChartView& chart = program.chart;
  const SkyPoint middle = mainChartMiddle(mapping.polar ? chart.chartRa : chart.chartRaDrawn, chart.chartDec);
  const double reach = mapping.polar ? 45.0 : 35.0;
  const std::vector<BodyState> bodies = bodiesNear(bodySkyOf(program), {middle.ra, middle.dec}, reach);
  const BodyState& sun = bodies.back();  // the Sun is first of the nine, so last of these
  // The farthest first, so the Moon and the inner planets stay on top.
  for (const BodyState& state : bodies) {
    const std::optional<PixelPoint> at = mainChartPixel(mapping, state.topocentric);
    if (!at || !insideMainChart(*at)) continue;
    BodySymbol symbol{*at, 4, 1, 0};
    if (state.body == SolarSystemBody::Moon) {
      const auto [x, y] = sunwardOnChart(mapping, *at, state.topocentric, sun.topocentric);
      symbol.sunwardX = x;
      symbol.sunwardY = y;
    }
    drawBodySymbol(program.screen, state, symbol, [](int x, int y) { return insideMainChart({x, y}); });
    program.mainChartBodies.push_back({state.body, *at});
    ChartItem item;
    item.kind = ChartItemKind::Body;
    item.at = {static_cast<float>(at->x), static_cast<float>(at->y)};
    item.radius = symbol.radius;
    item.label = std::string(bodyName(state.body));
    program.chartDisplay.add(std::move(item));
  }
}

// A hit is less than 4 pixels off on both axes, a square of 7 by 7: for a body at (200, 100) a
// click at (203, 97) counts and one at (204, 100) does not. Searching backwards relies on the list
// being in drawing order.
std::optional<SolarSystemBody> bodyNear(const std::vector<PlottedBody>& bodies, int x, int y) {
  // The last drawn is on top.
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
    if (std::abs(it->at.x - x) < 4 && std::abs(it->at.y - y) < 4) return it->body;
  return std::nullopt;
}

}  // namespace

void drawSkyOnMainChart(Program& program) {
  const MainChartMapping mapping = mainChartMapping(program.chart);
  const double jd = julianDay(skyInstantOf(program));
  program.screen.mouseHide();
  drawBodiesOnMainChart(program, mapping);
  std::vector<bool> mask;  // made only when an overlay is shown
  for (SkyOverlay overlay : {SkyOverlay::Boundaries, SkyOverlay::Figures, SkyOverlay::Horizon, SkyOverlay::Rings}) {
    OverlayPixels& drawn = program.skyOverlays.of(overlay);
    drawn.pixels.clear();  // the chart was drawn afresh
    if (!drawn.shown) continue;
    if (mask.empty()) mask = gridMask(program.gridDots);
    drawOverlay(program, overlay, mapping, jd, mask);
  }
  program.screen.mouseShow();
}

void toggleSkyOverlay(Program& program, SkyOverlay overlay) {
  OverlayPixels& drawn = program.skyOverlays.of(overlay);
  program.screen.mouseHide();
  drawn.shown = !drawn.shown;
  if (drawn.shown) {
    drawOverlay(program, overlay, mainChartMapping(program.chart), julianDay(skyInstantOf(program)),
                gridMask(program.gridDots));
  } else {
    eraseOverlayPixels(program.screen, drawn);
    forgetOverlay(program, overlay);
  }
  program.screen.mouseShow();
}

void moveReflexRings(Program& program) {
  OverlayPixels& drawn = program.skyOverlays.rings;
  if (!drawn.shown) return;
  program.screen.mouseHide();
  eraseOverlayPixels(program.screen, drawn);
  drawOverlay(program, SkyOverlay::Rings, mainChartMapping(program.chart), julianDay(skyInstantOf(program)),
              gridMask(program.gridDots));
  program.screen.mouseShow();
}

void showSelectedBodyPage(Program& program) {
  const BodyPageLines lines = bodyPageLines(program.selectedBody, program.site, skyInstantOf(program));
  program.screen.setTextColour(15, 1);
  showBodyPanelPage(program.screen, lines, constellationOfPosition(program.constellations, lines.position));
}

bool identifyBody(Program& program, int x, int y) {
  std::optional<SolarSystemBody> body =
      x < 350 ? bodyNear(program.mainChartBodies, x, y) : bodyNear(program.viewBodies, x, y);
  if (!body) return false;
  program.selectedBody = *body;
  program.selection.kind = 3;
  showSelectedBodyPage(program);
  return true;
}

void siteAndTimeKey(Program& program) {
  Screen& screen = program.screen;
  screen.mouseHide();
  program.window.windowShadow = 0;
  selectCaptureSlot(program.window, kSiteDialogSlot);
  bool changed = true;  // unless the dialog says otherwise; a save that cannot be written comes after a change
  savingIfWritable(program, [&] {
    changed = editSiteSetup(screen, program.window, program.saveUnder, program.directory, program.site);
  });
  program.saveUnder.restore(screen, kSaveUnderFiles[kSiteDialogSlot], program.window.frame.left,
                            program.window.frame.top);
  screen.mouseShow();
  if (changed) {
    program.requests.plotWithoutPrompt = 1;
    chartCentreStep(program, true);
  }
}

void loadSiteAtStartUp(Program& program) {
  if (program.siteGiven) return;
  if (const auto file = program.directory.find(kSiteFileName)) {
    loadSiteSetup(*file, program.site);
    return;
  }
  if (program.reproducibleTime) return;
  // None yet: ask once, with the default filled in; the answer is saved.
  selectCaptureSlot(program.window, kSiteDialogSlot);
  program.window.windowShadow = 0;
  savingIfWritable(program, [&] {
    editSiteSetup(program.screen, program.window, program.saveUnder, program.directory, program.site);
  });
}

}  // namespace noctavel
