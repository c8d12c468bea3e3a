#include "shell/pan_mode.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "chart/field_panel.h"
#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"
#include "common/number_text.h"

namespace noctavel {

namespace {

constexpr int kSeedToleranceLimit = 645;  // beyond it every entry on the screen is in reach
constexpr int kSeedTolerance = 5;
const std::string kLabelBlanks(8, ' ');

int sign(int value) { return (value > 0) - (value < 0); }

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

// The finder's polar form: a raster over the seed's neighbourhood until the
// mapped pixel is within 5 pixels (sum of both distances) of the click.
PanTarget polarSearch(Program& program, const Seed& seed, int x, int y) {
  const ScopeSetup& setup = program.scopes;
  const auto field = parseLeadingNumber(setup.finderField);
  const float f = field ? static_cast<float>(field->value) : 0.0f;
  PolarFieldFrame frame;
  frame.poleX = program.chart.finderPoleX;
  frame.poleY = program.chart.finderPoleY;
  frame.fieldDegrees = f > 0 ? f : 1.0f;
  frame.panel = ScopePanel::Finder;

  double ra = seed.ra - 1;
  double limit = 24;
  bool secondLap = ra > 19;
  if (ra < 0) {
    ra += 24;
    secondLap = true;
  }
  const float bottom = seed.dec - f / 2, top = seed.dec + 1.5f * f;
  float dec = seed.dec;
  while (true) {
    busySpinner(program.screen, program.window);
    const PixelPoint mapped = orientFieldPoint(PanelCode::Finder, projectPolarField(ra, dec, frame),
                                               setup.finderOrientation, setup.mainOrientation);
    if (std::abs(mapped.y - y) + std::abs(mapped.x - x) < 5) break;
    dec += 0.01f;
    if (dec >= top) {
      dec = bottom;
      ra += 0.03;
    }
    if (ra >= limit) {
      if (!secondLap) break;
      secondLap = false;
      ra = 0;
      limit = 5;
    }
  }
  return {ra, dec, true};
}

// The finder's stereographic form: steps from the seed until the mapped pixel
// is within 2 pixels on both axes. Each step's direction is taken from where
// the point now maps (a direction fixed at the start can overshoot once the
// two axes pull on each other), and the search is bounded.
PanTarget stereographicSearch(Program& program, const Seed& seed, int x, int y) {
  const ScopeSetup& setup = program.scopes;
  const auto field = parseLeadingNumber(setup.finderField);
  const float f = field && field->value > 0 ? static_cast<float>(field->value) : 1.0f;
  const StereographicFrame frame = telescopePanelFrame(program.chart.finderRefRa, program.chart.finderRefDec, f);
  const int reverseX = orientationReverses(setup.finderOrientation) ? -1 : 1;
  const int reverseY = orientationInverts(setup.finderOrientation) ? -1 : 1;
  double ra = seed.ra;
  float dec = seed.dec;
  for (int step = 0; step < kPanSearchStepLimit; ++step) {
    busySpinner(program.screen, program.window);
    const PixelPoint mapped = orientFieldPoint(PanelCode::Finder, projectStereographic(ra, dec, frame),
                                               setup.finderOrientation, setup.mainOrientation);
    const bool xDone = std::abs(mapped.x - x) <= 2, yDone = std::abs(mapped.y - y) <= 2;
    if (xDone && yDone) break;
    if (!xDone) {
      ra += 0.001 * sign(mapped.x - x) * reverseX;
      if (ra >= 24) ra -= 24;
      if (ra < 0) ra += 24;
    }
    if (!yDone) dec = std::clamp(dec + 0.01f * static_cast<float>(sign(mapped.y - y) * reverseY), -90.0f, 90.0f);
  }
  return {ra, dec, true};
}

void clearLabel(Screen& screen) {
  screen.setTextColour(11, 8);
  screen.printAt(52, 54, kLabelBlanks);
  screen.setTextColour(screen.textForeground(), 1);
}

}  // namespace

PanTarget findPanTarget(Program& program, int x, int y) {
  const Seed seed = findSeed(program, x, y);
  const bool polar = program.shell.scopeViewSelector == 1.0f;
  if (polar) {
    if (seed.tolerance == kSeedTolerance) return {seed.ra, seed.dec, false};
    return polarSearch(program, seed, x, y);
  }
  program.closeAllFiles();
  if (std::abs(seed.x - x) <= 2 && std::abs(seed.y - y) <= 2) return {seed.ra, seed.dec, false};
  return stereographicSearch(program, seed, x, y);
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
  const PanTarget target = findPanTarget(program, x, y);
  const bool polar = program.shell.scopeViewSelector == 1.0f;
  if (target.searched && !polar) {
    screen.printAt(1, 1, " ");  // erases the busy glyph
  }
  program.chart.fieldRa = target.ra;
  program.chart.fieldDec = target.dec;
  program.shell.scopeRedrawRequest = 1;
  clearLabel(screen);
  if (program.activities.drawTelescopeViews) program.activities.drawTelescopeViews(program, polar);
  screen.mouseShow();
}

}  // namespace noctavel
