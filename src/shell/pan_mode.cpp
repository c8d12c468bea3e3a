#include "shell/pan_mode.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "chart/field_panel.h"
#include "chart/field_view.h"
#include "chart/telescope_views.h"
#include "common/number_text.h"

namespace noctavel {

namespace {

constexpr int kSeedToleranceLimit = 645;  // beyond it every entry on the screen is in reach
constexpr int kSeedTolerance = 5;
const std::string kLabelBlanks(8, ' ');

struct Seed {
  double ra = 0;
  float dec = 0;
  int x = 0, y = 0;
  int tolerance = 0;
};

// The first telescope-table entry near the click, the tolerance widening by 5
// pixels; its position from its record copy. An empty table seeds from the
// views' centre.
Seed findSeed(const Program& program, int x, int y) {
  const auto reached = entriesByReach(program.telescopeStars, x, y, kSeedTolerance, kSeedToleranceLimit);
  if (reached.empty()) return {program.chart.fieldRa, program.chart.fieldDec, x, y, kSeedToleranceLimit};
  const int n = reached.front().entry;
  const auto& entry = program.telescopeStars.entries[n];
  Seed seed{program.chart.fieldRa, program.chart.fieldDec, entry[1], entry[2], reached.front().tolerance};
  if (entry[0] == 0) {
    seed.ra = program.telescopeStarRecords[n].RA;
    seed.dec = static_cast<float>(program.telescopeStarRecords[n].DEC);
  } else if (entry[0] == 1) {
    seed.ra = program.telescopeSaoRecords[n].rightAscensionHours();
    seed.dec = static_cast<float>(program.telescopeSaoRecords[n].declinationDegrees());
  }
  return seed;
}

// The sky under the click: the mirroring undone (it is its own inverse),
// then the finder's mapping inverted.
PanTarget skyUnderClick(const Program& program, int x, int y) {
  const ScopeSetup& setup = program.scopes;
  const PixelPoint unmirrored = orientFieldPoint(PanelCode::Finder, {x, y}, setup.finderOrientation, setup.mainOrientation);
  const SkyPosition sky = skyFromFieldView(unmirrored.x, unmirrored.y, currentFinderView(program.chart, program.scopes));
  return {sky.ra, static_cast<float>(sky.dec), true};
}

void clearLabel(Screen& screen) {
  screen.setTextColour(11, 8);
  screen.printAt(52, 54, kLabelBlanks);
  screen.setTextColour(screen.textForeground(), 1);
}

}  // namespace

PanTarget findPanTarget(Program& program, int x, int y) {
  const Seed seed = findSeed(program, x, y);
  if (currentFinderView(program.chart, program.scopes).form == ViewForm::Polar) {
    if (seed.tolerance == kSeedTolerance) return {seed.ra, seed.dec, false};
    return skyUnderClick(program, x, y);
  }
  program.closeAllFiles();
  if (std::abs(seed.x - x) <= 2 && std::abs(seed.y - y) <= 2) return {seed.ra, seed.dec, false};
  return skyUnderClick(program, x, y);
}

void panMode(Program& program) {
  Screen& screen = program.screen;
  screen.setTextColour(11, 8);
  screen.printAt(52, 54, "PAN Mode");
  // The click that re-centres is PAN mode's own: polled into a state of its
  // own, so the main loop pass that started PAN mode does not take it for an
  // identify click as well.
  PointerState pointer = program.shell.pointer;
  while (true) {
    screen.mousePoll(pointer);
    if (pointer.buttons & 1) break;
    const std::string key = screen.pollKey();
    if (key == "P" || key == "p") {
      clearLabel(screen);
      return;
    }
  }
  const int x = pointer.x, y = pointer.y;
  if (outsideFieldCircle(x, y, 500, 100)) {
    clearLabel(screen);
    return;
  }
  screen.mouseHide();
  const bool polar = currentFinderView(program.chart, program.scopes).form == ViewForm::Polar;
  const PanTarget target = findPanTarget(program, x, y);
  program.chart.fieldRa = target.ra;
  program.chart.fieldDec = target.dec;
  program.requests.scopeRedrawRequest = 1;
  clearLabel(screen);
  if (program.activities.drawTelescopeViews) program.activities.drawTelescopeViews(program, polar);
  screen.mouseShow();
}

}  // namespace noctavel
