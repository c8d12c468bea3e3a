// The star pages: the panel page of a star identified on the main chart, the
// page of a star clicked in the telescope views, and the window page after
// the star lookup.

#include <string>

#include "common/blanks.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "scopes/telescope_panel.h"
#include "search/coordinates_line.h"
#include "search/information_pages.h"
#include "search/sky_line.h"
#include "search/star_lines.h"

namespace noctavel {

namespace {

constexpr int kWindowColumn = 15;

// currentStarName becomes the star's StarName record, or its Henry Draper
// name when it has no proper name.
void nameStar(CatalogueDb& db, std::int32_t hdNumber) {
  // Both branches overwrite currentStarName, so the name of an earlier star cannot carry over.
  // Only the cursor opened here is closed, which leaves the Stars cursor of showStarPanelPage
  // open.
  const TableCursor names = db.openTable("stardata.dbf", "StarName");
  db.setIndex(names, "Hdcat");
  db.seekEqual(names, {hdNumber});
  if (db.atEnd(names)) {
    setHenryDraperName(db.currentStarName, hdNumber);
  } else {
    db.retrieve(names);
  }
  db.closeTable(names);
}

// Each line has a fixed row from 48 to 55. A missing distance or companion leaves its row
// untouched and does not move the later lines up, so old text there must be blanked beforehand.
void printPanelStarLines(Screen& screen, const SelectedStarLines& lines) {
  const int c = kInformationColumn;
  screen.printAt(48, c, lines.nameLine);
  screen.printAt(49, c, lines.designationLine);
  screen.printAt(50, c, lines.positionLine);
  screen.printAt(51, c, lines.magnitudeLine);
  if (const auto distance = distanceLine(lines.parallax)) screen.printAt(52, c + 2, *distance);
  screen.printAt(53, c, lines.spectralLine);
  // starLines sets the separation to 0 when the magnitude difference is unknown, so this one test
  // covers both a single star and an incomplete companion entry.
  if (lines.companionSeparation > 0) screen.printAt(54, c, lines.companionLine);
  screen.printAt(55, c, lines.skyLine);
}

// Scales the integer codes so that 2147483647, the largest signed 32-bit value, means 24 hours or
// 90 degrees. A raCode of 1073741824 gives about 12 hours, and a decCode of -1073741824 about -45
// degrees. Multiplying by a floating-point number first keeps the product from overflowing an
// integer.
EquatorialPosition faintStarPosition(const SaoStarRecord& star) {
  return {star.raCode * 24.0 / 2147483647.0, star.decCode * 90.0 / 2147483647.0};
}

// Faint stars have no designation, distance or companion line, so row 49 is not written and the
// sky line moves up to row 53. Their magnitudes are in hundredths, where starLines reads tenths: a
// magnitudeCode of 850 gives 8.5, as does a VISMAG of 85.
void printFaintStar(Screen& screen, const SaoStarRecord& star, const std::string& skyLine) {
  const int c = kInformationColumn;
  const EquatorialPosition place = faintStarPosition(star);
  // Record value 0: a star the SAO Catalogue does not hold.
  screen.printAt(48, c, star.saoNumber == 0 ? std::string(kNoSaoNumber)
                                            : rightTrimmed("SAO Catalogue number " + numberText(star.saoNumber)));
  screen.printAt(50, c, rightTrimmed(coordinatesLine(place.raHours, place.decDegrees, NearZeroMinus::Tight)));
  screen.printAt(51, c, rightTrimmed("Magnitude: " + numberText(static_cast<float>(star.magnitudeCode) / 100.0f)));
  screen.printAt(52, c, "Spectral Type is " + std::string(star.spectralText()));
  screen.printAt(53, c, skyLine);
}

}  // namespace

void showStarPanelPage(Screen& screen, const PageRecords& pages, std::int32_t hdNumber) {
  CatalogueDb& db = pages.catalogue;
  blankInformationText(screen);
  if (pages.selection.pageJustShown == 0) return;

  const TableCursor stars = db.openTable("Stardata.dbf", "Stars");
  db.setIndex(stars, "Hdcat");
  db.seekEqual(stars, {hdNumber});
  if (db.atEnd(stars)) {
    // Plotted stars come from the Stars table, so this means a damaged
    // catalogue or plotted table.
    db.closeAllTables();
    throw RuntimeError(ErrorCode::kNoCurrentRecord, "star HD" + numberText(hdNumber) + " is not in the Stars table");
  }
  db.retrieve(stars);
  // The caller names the star; a name left from another star is replaced.
  if (db.currentStarName.HDCAT != hdNumber) nameStar(db, hdNumber);

  pages.selection.star = starLines(db.currentStar, rightTrimmed(db.currentStarName.NAME.view()), pages.showcon,
                                 NearZeroMinus::Tight);
  pages.selection.star.skyLine = skyLineOf(pages.sky, {db.currentStar.RA, db.currentStar.DEC});
  printPanelStarLines(screen, pages.selection.star);
  db.closeAllTables();
}

void showTelescopeStarPage(Screen& screen, const PageRecords& pages, const PlottedStarTable& stars,
                           const std::array<StarsRecord, 1001>& starRecords,
                           const std::array<SaoStarRecord, 1001>& saoRecords, int entry) {
  if (entry < 1 || entry > PlottedStarTable::kEntries) {
    throw RuntimeError(ErrorCode::kSubscriptOutOfRange,
                       "telescope plotted-star entry " + std::to_string(entry) + " is outside 1 to 600");
  }
  CatalogueDb& db = pages.catalogue;
  pages.selection.pageJustShown = 1;
  const std::int32_t source = stars.entries[static_cast<size_t>(entry)][0];
  if (source == 1) {
    const SaoStarRecord& star = saoRecords[static_cast<size_t>(entry)];
    printFaintStar(screen, star, skyLineOf(pages.sky, faintStarPosition(star)));
  } else if (source == 0) {
    const StarsRecord& star = starRecords[static_cast<size_t>(entry)];
    nameStar(db, star.HDNUM);
    pages.selection.star =
        starLines(star, rightTrimmed(db.currentStarName.NAME.view()), pages.showcon, NearZeroMinus::Tight);
    pages.selection.star.skyLine = skyLineOf(pages.sky, {star.RA, star.DEC});
    printPanelStarLines(screen, pages.selection.star);
  }
}

void showStarWindowPage(const ScreenWindows& windows, const PageRecords& pages, const std::string& nameLine) {
  Screen& screen = windows.screen;
  WindowState& window = windows.window;
  const StarsRecord& star = pages.catalogue.currentStar;
  const SelectedStarLines lines = starLines(star, nameLine, pages.showcon, NearZeroMinus::Spaced);
  // The telescope panel shows the selection again in the panel's own form.
  pages.selection.star = starLines(star, nameLine, pages.showcon, NearZeroMinus::Tight);
  pages.selection.star.skyLine = skyLineOf(pages.sky, {star.RA, star.DEC});

  selectCaptureSlot(window, 6);
  drawDialogWindow(screen, window, windows.saveUnder, {10, 9, 75, 21}, 14, 1);

  const int c = kWindowColumn;
  screen.printAt(11, c, lines.nameLine);
  screen.printAt(12, c, lines.designationLine);
  screen.printAt(13, c, lines.positionLine);
  screen.printAt(14, c, lines.magnitudeLine);
  if (const auto distance = distanceLine(lines.parallax)) screen.printAt(15, c, *distance);
  screen.printAt(16, c, lines.spectralLine);
  if (lines.companionSeparation > 0) screen.printAt(17, c, lines.companionLine);
  screen.printAt(18, c, pages.selection.star.skyLine);
}

}  // namespace noctavel
