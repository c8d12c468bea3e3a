#pragma once
// The page of the Sun, the Moon or a planet in the information box: name,
// position, magnitude and phase, size and distance, constellation, and the
// line of the sky at the set time.

#include <string>
#include <vector>

#include "chart/constellation_tables.h"
#include "screen/screen.h"
#include "sky/body_page_lines.h"

namespace noctavel {

// The constellation a J2000 position lies in, by its full name.
std::string constellationOfPosition(const ConstellationTable& table, const EquatorialPosition& position);

// The page's lines from its name on, as the information box shows them.
std::vector<std::string> bodyPanelLines(const BodyPageLines& lines, const std::string& constellation);

void showBodyPanelPage(Screen& screen, const BodyPageLines& lines, const std::string& constellation);

}  // namespace noctavel
