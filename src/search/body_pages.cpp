/*
 * Names the constellation at a position and prints a body's page in the information box. The
 * caller passes the constellation name to the page as text, so the two functions do not call each
 * other.
 */
#include "search/body_pages.h"

#include <libnova/ln_types.h>
#include <libnova/constellation.h>

#include "common/blanks.h"
#include "scopes/telescope_panel.h"
#include "search/coordinates_line.h"

namespace noctavel {

std::string constellationOfPosition(const ConstellationTable& table, const EquatorialPosition& position) {
  // libnova takes right ascension in degrees, 15 to the hour: 5.5 hours become 82.5.
  ln_equ_posn place{position.raHours * 15.0, position.decDegrees};
  const std::string abbreviation = ln_get_constellation(&place);
  if (auto name = constellationFullName(table, abbreviation)) return *name;
  // Serpens is kept as its two parts, Ser1 and Ser2.
  for (const ConstellationEntry& entry : table)
    if (entry.abbreviation.rfind(abbreviation, 0) == 0 && !entry.fullName.empty()) return entry.fullName;
  // Without a full name in the table, the bare abbreviation is still something to show.
  return abbreviation;
}

void showBodyPanelPage(Screen& screen, const BodyPageLines& lines, const std::string& constellation) {
  const int c = kInformationColumn;
  // Blanking comes first, so a shorter line leaves no tail of the previous page.
  blankInformationText(screen);
  screen.printAt(48, c, lines.name);
  screen.printAt(49, c, rightTrimmed(coordinatesLine(lines.position.raHours, lines.position.decDegrees,
                                                      NearZeroMinus::Tight)));
  screen.printAt(50, c, lines.magnitude);
  screen.printAt(51, c, lines.size);
  screen.printAt(52, c, "In " + constellation);
  screen.printAt(53, c, lines.sky);
}

}  // namespace noctavel
