#include "search/body_lookup.h"

#include <string>

#include "screen/window.h"
#include "search/body_pages.h"
#include "search/coordinates_line.h"
#include "search/finder_chart.h"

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

LookupOutcome lookUpBody(const SearchInputs& search, SolarSystemBody body) {
  Screen& screen = search.windows.screen;
  const SkyClock& sky = search.pages.sky;
  const BodyPageLines lines = bodyPageLines(body, sky.site, sky.instant());
  search.windows.window.saveUnderSlot = kPageSlot;
  drawDialogWindow(screen, search.windows.window, search.windows.saveUnder, {10, 9, 75, 21}, 14, 1);
  screen.printAt(12, kColumn, "Object Name " + lines.name);
  screen.printAt(13, kColumn, "Object Type: " + kindOf(body));
  screen.printAt(14, kColumn, coordinatesLine(lines.position.raHours, lines.position.decDegrees, NearZeroMinus::Spaced));
  screen.printAt(15, kColumn, lines.magnitude);
  screen.printAt(16, kColumn, lines.size);
  screen.printAt(17, kColumn, "Located in " + constellationOfPosition(search.pages.constellations, lines.position));
  screen.printAt(18, kColumn, lines.sky);

  if (askFinderChart(search, lines.position.raHours, lines.position.decDegrees, 3)) search.selectedBody = body;
  return LookupOutcome::Leave;
}

}  // namespace noctavel
