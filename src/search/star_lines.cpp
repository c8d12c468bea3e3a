#include "search/star_lines.h"

#include <cmath>

#include "common/blanks.h"
#include "common/number_text.h"

namespace noctavel {

namespace {
// The catalogue holds separations in hundredths of an arc second; they are
// measured to the tenth.
std::string separationText(std::int32_t hundredths) {
  return numberText(std::nearbyint(static_cast<double>(hundredths) / 10.0) / 10.0);
}
}  // namespace

SelectedStarLines starLines(const StarsRecord& star, std::string_view name, const ShowconTable& showcon,
                            NearZeroMinus minus) {
  SelectedStarLines lines;
  lines.nameLine = std::string(name);
  lines.designationLine = expandStarDesignation(showcon, star.CONSTELLATION.view());
  lines.positionLine = rightTrimmed(coordinatesLine(star.RA, star.DEC, minus));
  lines.magnitudeLine = rightTrimmed("Magnitude: " + numberText(static_cast<float>(star.VISMAG) / 10.0f));
  lines.spectralLine = "Spectral Type is: " + trimmed(star.SPECTRALTYPE.view());
  lines.companionLine = "Binary Star.. " + std::string(1, static_cast<char>(30)) + " Mag. is" +
                        numberText(static_cast<float>(star.DELTAMAG) / 100.0f) + " Separation " +
                        separationText(star.SEPCOMP);
  lines.parallax = static_cast<float>(star.DIS) / 10000.0f;
  // A separation without its magnitude difference gets no line rather than a
  // false "Mag. is 0".
  lines.companionSeparation = star.DELTAMAG == kUnknownDeltaMag ? 0 : star.SEPCOMP;
  return lines;
}

std::vector<std::string> starPanelLines(const SelectedStarLines& lines) {
  std::vector<std::string> rows{lines.nameLine, lines.designationLine, lines.positionLine, lines.magnitudeLine};
  if (const auto distance = distanceLine(lines.parallax)) rows.push_back(*distance);
  rows.push_back(lines.spectralLine);
  if (lines.companionSeparation > 0) rows.push_back(lines.companionLine);
  rows.push_back(lines.skyLine);
  return rows;
}

void setHenryDraperName(StarNameRecord& name, std::int32_t hdNumber) {
  name.HDCAT = hdNumber;
  name.NAME = "Henry Draper Catalogue number " + numberText(hdNumber);
}

}  // namespace noctavel
