#include "shell/main_loop.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "chart/chart_frame.h"
#include "chart/sky_from_pixel.h"
#include "chart/telescope_views.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "scopes/telescope_panel.h"
#include "shell/chart_parts.h"
#include "shell/control_loop.h"
#include "shell/key_handlers.h"
#include "shell/observing_list_keys.h"
#include "shell/sky_on_chart.h"
#include "shell/unwritable_directory.h"

namespace noctavel {

namespace {

// Both ends count as inside.
bool within(int value, int low, int high) { return value >= low && value <= high; }

// Up to 2 pixels off on each axis counts as a hit: a star drawn at x 100 is hit from 98 to 102.
bool near(int x, int y, std::int32_t ex, std::int32_t ey) { return std::abs(x - ex) < 3 && std::abs(y - ey) < 3; }

// The stereographic chart's inverse mapping, with the catalogue giving the
// seed stars' positions.
void centreFieldOnChartPixel(Program& program, int x, int y) {
  CatalogueDb& db = program.catalogue;
  // One cursor serves every seed the search looks up.
  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "Hdcat");
  // A star the index does not hold gives nullopt. The lambda uses the cursor opened above, so it
  // may be called only until closeTable below.
  const StarPositionLookup lookup = [&db, stars](std::int32_t hd) -> std::optional<std::pair<double, double>> {
    db.seekEqual(stars, {hd});
    if (db.atEnd(stars)) return std::nullopt;
    db.retrieve(stars);
    return std::pair{db.currentStar.RA, db.currentStar.DEC};
  };
  const ChartPixelSky sky = skyFromChartPixel(x, y, program.chart, program.mainChartStars, lookup);
  db.closeTable(stars);
  program.chart.fieldRa = sky.position.ra;
  program.chart.fieldDec = sky.position.dec;
}

// Runs an activity whose windows cover the chart. F2 waits meanwhile, so the
// grid is never drawn over a window nor left out of step with a capture put
// back; a press shows or hides the grid once the chart is back. An activity
// that ends in a new chart leaves F2 to that chart's drawing.
template <typename Activity>
void whileChartCovered(Program& program, Activity activity) {
  KeyTraps& traps = program.screen.keyTraps();
  traps.suspend(kTrapF2);
  activity();
  // Reached only when the activity returns; an exception passes by and leaves F2 suspended.
  traps.enable(kTrapF2);
}

void hideGridIfShown(Program& program) {
  if (program.gridDots.hidden == 0) toggleGridDots(program);
}

void scopesButton(Program& program) {
  Screen& screen = program.screen;
  program.shell.lastMenuButton = 1;
  screen.mouseHide();
  program.window.windowShadow = 0;
  // The slot chosen here and the index into kSaveUnderFiles in the restore below must stay the
  // same number.
  selectCaptureSlot(program.window, 2);
  hideGridIfShown(program);
  program.activities.editScopeSetup(program);
  program.saveUnder.restore(screen, kSaveUnderFiles[2], program.window.frame.left, program.window.frame.top);
  screen.mouseReset();
  screen.mouseShow();
  screen.setTextColour(14, 1);
}

void plotButton(Program& program) {
  program.shell.lastMenuButton = 2;
  program.screen.mouseHide();
  program.requests.plotWithoutPrompt = 0;
  program.window.windowShadow = 0;
  program.window.saveUnderSlot = 1;
  chartCentreStep(program, true);
}

void searchButton(Program& program) {
  Screen& screen = program.screen;
  hideGridIfShown(program);
  program.shell.lastMenuButton = 3;
  screen.setTextRows(60);
  screen.mouseHide();
  program.window.windowShadow = 0;
  selectCaptureSlot(program.window, 3);
  program.activities.customisedSearch(program);
  if (program.window.saveUnderSlot == 3) {
    program.window.saveUnderSlot = 0;
    program.saveUnder.restore(screen, kSaveUnderFiles[3], 64, 24);
    screen.mouseShow();
  }
  program.window.capturedFlag = 0;
  if (program.requests.plotWithoutPrompt != 0) chartCentreStep(program, true);
}

void skyButton(Program& program) {
  program.screen.mouseHide();
  program.activities.skyPicker(program);
  // False, because the picker leaves no chart for a cancelled prompt to return to.
  chartCentreStep(program, false);
}

}  // namespace

void toggleGridDots(Program& program) {
  Screen& screen = program.screen;
  screen.mouseHide();
  const bool show = program.gridDots.hidden != 0;
  program.gridDots.hidden = show ? 0 : 1;
  const int colour = show ? 8 : 0;
  for (int k = 1; k <= program.gridDots.count; ++k) {
    screen.setPixel(program.gridDots.dots[k][0], program.gridDots.dots[k][1], colour);
  }
  screen.mouseShow();
}

void toggleMainScopeOutline(Program& program) {
  KeyTraps& traps = program.screen.keyTraps();
  // F8 is held off while the outline is worked out and drawn, so each way out of this function has
  // to enable it again.
  traps.disable(kTrapF8);
  const auto finder = parseLeadingNumber(program.scopes.finderField);
  // Text without a leading number counts as 0 and is refused like a real zero, before the radius
  // is computed.
  const double finderField = finder ? finder->value : 0.0;
  if (finderField == 0) {
    traps.enable(kTrapF8);
    throw RuntimeError(ErrorCode::kDivisionByZero, "the finder field is 0 degrees");
  }
  double radius = 0.0;
  try {
    radius = mainScopeOutlineRadius(currentFinderView(program.chart, program.scopes), program.scopes);
  } catch (...) {
    traps.enable(kTrapF8);
    throw;
  }
  // The flag changes only once the radius is known, so a failure above leaves it matching the
  // screen.
  const bool show = program.shell.mainOutlineShown == 0.0f;
  program.shell.mainOutlineShown = show ? 1.0f : 0.0f;
  program.screen.drawCircle(500, 100, radius, show ? 4 : 0);
  traps.enable(kTrapF8);
}

void nextEyepiece(Program& program) {
  if (chooseNextEyepiece(program.scopes)) program.requests.scopeRedrawRequest = 1;
}

void changeMagnitudeOffset(Program& program, int step) {
  std::int16_t& offset = program.shell.magnitudeOffset;
  // The sum is limited as an int before it is narrowed: at 5 another step up stays 5, at 0 a step
  // down stays 0. Only the size labels are redrawn here.
  offset = static_cast<std::int16_t>(std::clamp(offset + step, 0, 5));
  program.screen.setTextColour(15, 8);
  drawStarSizeLabels(program.screen, offset);
}

void identify(Program& program, int x, int y) {
  Screen& screen = program.screen;
  CatalogueDb& db = program.catalogue;
  db.closeAllTables();
  program.selection.pageJustShown = 0;
  bool found = false;

  const TableCursor names = db.openTable("stardata.dbf", "StarName");
  for (int n = 1, used = usedEntries(program.mainChartStars); n <= used; ++n) {
    const auto& entry = program.mainChartStars.entries[n];
    if (!near(x, y, entry[1], entry[2])) continue;
    db.setIndex(names, "Hdcat");
    db.seekEqual(names, {entry[0]});
    if (db.atEnd(names)) {
      db.currentStarName.HDCAT = entry[0];
      db.currentStarName.NAME = "Henry Draper Catalogue number " + numberText(entry[0]);
    } else {
      db.retrieve(names);
    }
    program.selection.pageJustShown = 1;
    found = true;
    if (program.activities.showStarPage) program.activities.showStarPage(program, entry[0]);
    break;
  }

  for (int n = 1, used = usedEntries(program.plottedObjects); n <= used; ++n) {
    const PlottedObject& entry = program.plottedObjects.entries[n];
    if (!near(x, y, entry.x, entry.y)) continue;
    // A name the catalogue does not have is no object, not an error.
    const TableCursor deep = db.openTable("stardata.dbf", "Deep");
    db.setIndex(deep, "DeepObject");
    db.seekEqual(deep, {std::string_view(entry.name.data(), entry.name.size())});
    if (db.atEnd(deep)) {
      db.closeTable(deep);
      continue;
    }
    program.selection.pageJustShown = 1;
    db.retrieve(deep);
    db.closeTable(deep);
    screen.setTextColour(15, screen.textBackground());
    program.selection.kind = 1;
    found = true;
    if (program.activities.showObjectPage) program.activities.showObjectPage(program);
    break;
  }

  if (!found && identifyBody(program, x, y)) {
    program.selection.pageJustShown = 1;
    found = true;
  }

  if (!found) {
    screen.setTextColour(15, 1);
    blankInformationText(screen);
    screen.printAt(48, 4, "  No object selected");
  }
}

void leftClick(Program& program, int x, int y) {
  const Activities& activities = program.activities;
  if (within(x, 418, 480) && within(y, 419, 434)) {
    if (activities.editScopeSetup) whileChartCovered(program, [&] { scopesButton(program); });
  } else if (within(x, 418, 480) && within(y, 436, 451)) {
    whileChartCovered(program, [&] { plotButton(program); });
  } else if (within(x, 481, 540) && within(y, 419, 434)) {
    if (activities.customisedSearch) whileChartCovered(program, [&] { searchButton(program); });
  } else if (within(x, 481, 540) && within(y, 436, 451)) {
    if (activities.skyPicker) whileChartCovered(program, [&] { skyButton(program); });
  } else if (y > 455) {
    handleLegendClick(program.screen, program.deepTypeToggle, program.shell.scopeViewSelector,
                      legendReplotOf(program), x);
  } else if (x > 570 && x < 612 && y > 432 && y < 456) {
    program.screen.setTextColour(15, program.screen.textBackground());
    exitProgram(program);
  } else {
    program.screen.setTextColour(15, program.screen.textBackground());
    identify(program, x, y);
  }
}

void rightClick(Program& program, int x, int y) {
  Screen& screen = program.screen;
  program.selection.kind = 0;
  blankInformationText(screen);
  program.selection.pageJustShown = 0;
  if (x < 350) {
    const bool polarChart = program.shell.scopeViewSelector == 1.0f;
    if (polarChart) {
      const SkyPoint sky = skyFromPolarChartPixel(static_cast<float>(x), static_cast<float>(y), program.chart);
      program.chart.fieldRa = sky.ra;
      program.chart.fieldDec = sky.dec;
    } else {
      program.catalogue.closeAllTables();
      centreFieldOnChartPixel(program, x, y);
    }
    moveReflexRings(program);
    const bool polarViews = rightClickDrawsPolarViews(program);
    if (program.activities.drawTelescopeViews) {
      screen.mouseHide();
      program.activities.drawTelescopeViews(program, polarViews);
      screen.mouseShow();
    }
  } else if (x > 350) {
    for (int n = 1, used = usedEntries(program.telescopeStars); n <= used; ++n) {
      const auto& entry = program.telescopeStars.entries[n];
      if (!near(x, y, entry[1], entry[2])) continue;
      if (program.activities.showTelescopeStarPage) program.activities.showTelescopeStarPage(program, n);
      break;
    }
  }
  program.selection.pageJustShown = 0;
}

void mainLoopPass(Program& program) {
  Screen& screen = program.screen;
  ShellState& shell = program.shell;
  shell.scopeViewSelector = scopeViewSelectorFor(program.chart.chartDec);
  screen.mousePoll(shell.pointer);
  const std::string key = screen.pollKey();
  const Activities& activities = program.activities;
  if ((key == "P" || key == "p") && activities.panMode) {
    activities.panMode(program);
    moveReflexRings(program);
    screen.mouseShow();
  }
  if (key == "?" && activities.helpViewer) {
    whileChartCovered(program, [&] { activities.helpViewer(program); });
  }
  if (key == "+") changeMagnitudeOffset(program, 1);
  if (key == "-") changeMagnitudeOffset(program, -1);
  if (key == "H" || key == "h") toggleSkyOverlay(program, SkyOverlay::Horizon);
  if (key == "L" || key == "l") toggleSkyOverlay(program, SkyOverlay::Figures);
  if (key == "B" || key == "b") toggleSkyOverlay(program, SkyOverlay::Boundaries);
  if (key == "R" || key == "r") toggleSkyOverlay(program, SkyOverlay::Rings);
  if (key == "E" || key == "e") nextEyepiece(program);
  if (key == "T" || key == "t") whileChartCovered(program, [&] { siteAndTimeKey(program); });
  if (key == "A" || key == "a") addSelectedToList(program);
  if (key == "O" || key == "o") {
    hideGridIfShown(program);
    whileChartCovered(program, [&] { openListWindow(program); });
  }
  if (key == std::string("\0Q", 2)) whileChartCovered(program, [&] { stepListChart(program, 1); });
  if (key == std::string("\0I", 2)) whileChartCovered(program, [&] { stepListChart(program, -1); });
  screen.setTextColour(screen.textForeground(), 1);
  if (program.requests.scopeRedrawRequest == 1 && activities.drawTelescopeViews) {
    screen.mouseHide();
    activities.drawTelescopeViews(program, shell.scopeViewSelector == 1.0f);
    screen.mouseShow();
  }
  sayOnceIfCannotWrite(program);
  const PointerState pointer = shell.pointer;
  if (program.selection.pageJustShown == 0 && (pointer.buttons & 1)) leftClick(program, pointer.x, pointer.y);
  program.selection.pageJustShown = 0;
  if (shell.pointer.buttons & 2) rightClick(program, shell.pointer.x, shell.pointer.y);
}

}  // namespace noctavel
