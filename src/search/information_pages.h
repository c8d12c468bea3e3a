#pragma once
// The information pages of a deep-sky object or a star: the panel pages
// written into the information box below the chart (text rows 47 to 56 from
// column 3 of the 60-row grid) and the window pages shown after a search.
// They only display; none waits for a key. Text goes out in the current text
// colours unless a page sets its own.

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/catalogue_db.h"
#include "chart/constellation_tables.h"
#include "chart/plotted_tables.h"
#include "chart/sao_star_record.h"
#include "scopes/page_selection.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "search/sky_line.h"

namespace noctavel {

// What the star and object pages read, and the selection they leave: the
// catalogue (its current records and name tables), the constellation
// tables, the sky at the set time, and the page selection.
struct PageRecords {
  CatalogueDb& catalogue;
  const ConstellationTable& constellations;
  const ShowconTable& showcon;
  SkyClock sky;
  PageSelection& selection;
};

// The star panel page of the star identified on the main chart. Draws only
// while pageJustShown is 1; the name line is the NAME of currentStarName,
// which the caller has set for that star. Leaves the star in currentStar and
// its lines in the selection's star lines; closes all tables.
void showStarPanelPage(Screen& screen, const PageRecords& pages, std::int32_t hdNumber);

// The object panel page of catalogue.currentObject (nothing while
// selectedObjectKind is 0). Sets pageJustShown.
void showObjectPanelPage(Screen& screen, const PageRecords& pages);

// What the telescope star page shows in place of the number of a faint star
// that has no SAO number (record value 0).
inline constexpr const char* kNoSaoNumber = "Not in the SAO Catalogue";

// The page of entry `entry` (1 to 600) of the telescope plotted-star table
// `stars`: a faint star from its star-file record copy in `saoRecords`, a
// bright star from its Stars record copy in `starRecords` (named through the
// StarName table). Sets pageJustShown.
void showTelescopeStarPage(Screen& screen, const PageRecords& pages, const PlottedStarTable& stars,
                           const std::array<StarsRecord, 1001>& starRecords,
                           const std::array<SaoStarRecord, 1001>& saoRecords, int entry);

// The object window page of catalogue.currentObject after a search (slot 6,
// the captured flag as the caller set it). Sets selectedObjectKind to 1 and
// leaves the text cursor at row 18, column 13 for the question that follows.
void showObjectWindowPage(const ScreenWindows& windows, const PageRecords& pages);

// The star window page of catalogue.currentStar after the star lookup, with
// the name line the lookup chose. Keeps the lines in the selection's star
// lines.
void showStarWindowPage(const ScreenWindows& windows, const PageRecords& pages, const std::string& nameLine);

}  // namespace noctavel
