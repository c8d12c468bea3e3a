#pragma once
// The information pages of a deep-sky object or a star: the panel pages
// written into the information box below the chart (text rows 47 to 56 from
// column 3 of the 60-row grid) and the window pages shown after a search.
// They only display; none waits for a key. Text goes out in the current text
// colours unless a page sets its own.

#include <cstdint>
#include <string>

#include "shell/program.h"

namespace noctavel {

// The star panel page of the star identified on the main chart. Draws only
// while pageJustShown is 1; the name line is the NAME of currentStarName,
// which the caller has set for that star. Leaves the star in currentStar and
// its lines in program.selection.star; closes all tables.
void showStarPanelPage(Program& program, std::int32_t hdNumber);

// The object panel page of catalogue.currentObject (nothing while
// selectedObjectKind is 0). Sets pageJustShown.
void showObjectPanelPage(Program& program);

// What the telescope star page shows in place of the number of a faint star
// that has no SAO number (record value 0).
inline constexpr const char* kNoSaoNumber = "Not in the SAO Catalogue";

// The page of entry `entry` (1 to 600) of the telescope plotted-star table:
// a faint star from its star-file record copy, a bright star from its Stars
// record copy (named through the StarName table). Sets pageJustShown.
void showTelescopeStarPage(Program& program, int entry);

// The object window page of catalogue.currentObject after a search (slot 6,
// the captured flag as the caller set it). Sets selectedObjectKind to 1 and
// leaves the text cursor at row 18, column 13 for the question that follows.
void showObjectWindowPage(Program& program);

// The star window page of catalogue.currentStar after the star lookup, with
// the name line the lookup chose. Keeps the lines in program.selection.star.
void showStarWindowPage(Program& program, const std::string& nameLine);

}  // namespace noctavel
