/*
 * Shows one solar system body in a dialog window and offers it to the finder chart. The page text
 * is computed first for the program's site and set time, then printed over the freshly drawn
 * window, and the chart question comes last.
 */
#include "search/body_lookup.h"

#include <string>

#include "screen/window.h"
#include "search/body_pages.h"
#include "search/coordinates_line.h"
#include "search/finder_chart.h"
#include "shell/sky_instant.h"

namespace noctavel {

namespace {

constexpr int kPageSlot = 6;
constexpr int kColumn = 13;

std::string kindOf(SolarSystemBody body) {
  if (body == SolarSystemBody::Sun) return "Star (the Sun)";
  if (body == SolarSystemBody::Moon) return "The Earth's moon";
  return "Planet";
}

}  // namespace

LookupOutcome lookUpBody(Program& program, SolarSystemBody body) {
  Screen& screen = program.screen;
  const BodyPageLines lines = bodyPageLines(body, program.site, skyInstantOf(program));
  // Sets only the slot and leaves capturedFlag alone, so drawWindow captures the background only
  // if that flag is still 0.
  program.window.saveUnderSlot = kPageSlot;
  drawDialogWindow(screen, program.window, program.saveUnder, {10, 9, 75, 21}, 14, 1);
  screen.printAt(12, kColumn, "Object Name " + lines.name);
  screen.printAt(13, kColumn, "Object Type: " + kindOf(body));
  screen.printAt(14, kColumn, coordinatesLine(lines.position.raHours, lines.position.decDegrees, NearZeroMinus::Spaced));
  screen.printAt(15, kColumn, lines.magnitude);
  screen.printAt(16, kColumn, lines.size);
  screen.printAt(17, kColumn, "Located in " + constellationOfPosition(program.constellations, lines.position));
  screen.printAt(18, kColumn, lines.sky);

  // The selected body changes only when the question returns true; the outcome is Leave either
  // way.
  if (askFinderChart(program, lines.position.raHours, lines.position.decDegrees, 3)) program.selectedBody = body;
  return LookupOutcome::Leave;
}

}  // namespace noctavel
