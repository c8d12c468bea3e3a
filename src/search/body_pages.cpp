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

std::vector<std::string> bodyPanelLines(const BodyPageLines& lines, const std::string& constellation) {
  return {lines.name,
          rightTrimmed(coordinatesLine(lines.position.raHours, lines.position.decDegrees, NearZeroMinus::Tight)),
          lines.magnitude,
          lines.size,
          "In " + constellation,
          lines.sky};
}

void showBodyPanelPage(Screen& screen, const BodyPageLines& lines, const std::string& constellation) {
  const int c = kInformationColumn;
  blankInformationText(screen);
  const std::vector<std::string> rows = bodyPanelLines(lines, constellation);
  for (size_t k = 0; k < rows.size(); ++k) screen.printAt(48 + static_cast<int>(k), c, rows[k]);
}

}  // namespace noctavel
