#include "search/star_lookup.h"

#include <string>

#include "catalogue/name_keys.h"
#include "common/blanks.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "screen/input_line.h"
#include "screen/window.h"
#include "search/finder_chart.h"
#include "search/information_pages.h"
#include "search/name_field.h"
#include "search/star_lines.h"

namespace noctavel {

namespace {

constexpr int kPromptSlot = 4;
constexpr int kTextInput = 3;

std::string henryDraperNameLine(std::int32_t hdNumber) {
  return "Henry Draper Catalogue number " + numberText(hdNumber);
}

// The first name in index order whose upper-cased text contains the query.
bool findNameContaining(CatalogueDb& db, TableCursor names, std::string_view query) {
  // A linear scan in the order of the index the caller has set, which decides the winner when
  // several names contain the query. The hit stays in currentStarName, where matchStar reads its
  // HD number; after a failed scan that record is just the last name read.
  for (db.moveFirst(names); !db.atEnd(names); db.moveNext(names)) {
    db.retrieve(names);
    if (upperCase(db.currentStarName.NAME.view()).find(query) != std::string::npos) return true;
  }
  return false;
}

// The HD number of the star a designation names ("Alpha Orionis", "Bet Cyg",
// "58 Ori", "HR 2061", "SAO 113271", "HD 39801"), if one does.
std::optional<std::int32_t> designatedStar(CatalogueDb& db, std::string_view query) {
  const std::string key = nameKey(query);
  if (key.empty()) return std::nullopt;
  const TableCursor designations = db.openTable("stardata.dbf", "StarDesignation");
  db.setIndex(designations, "Designation");
  db.seekEqual(designations, {key});
  std::optional<std::int32_t> hdNumber;
  if (!db.atEnd(designations)) {
    db.retrieve(designations);
    hdNumber = db.currentStarDesignation.HDNUM;
  }
  db.closeTable(designations);
  return hdNumber;
}

// The star a designation names, named by its proper name when it has one
// and by its HD number otherwise.
std::optional<StarMatch> findDesignation(CatalogueDb& db, std::string_view query) {
  const std::optional<std::int32_t> hdNumber = designatedStar(db, query);
  if (!hdNumber) return std::nullopt;
  const TableCursor stars = db.openTable("Stardata.dbf", "Stars");
  db.setIndex(stars, "Hdcat");
  db.seekEqual(stars, {*hdNumber});
  std::optional<StarMatch> match;
  if (!db.atEnd(stars)) {
    db.retrieve(stars);
    match = StarMatch{db.currentStar.HDNUM, false};
    // The Henry Draper name goes in first and a StarName record replaces it if the seek finds one.
    // This also clears away whatever name the failed scan in matchStar left behind.
    setHenryDraperName(db.currentStarName, match->hdNumber);
    const TableCursor names = db.openTable("stardata.dbf", "StarName");
    db.setIndex(names, "Hdcat");
    db.seekEqual(names, {match->hdNumber});
    if (!db.atEnd(names)) {
      db.retrieve(names);
      match->named = true;
    }
    db.closeTable(names);
  }
  db.closeTable(stars);
  return match;
}

}  // namespace

std::optional<StarMatch> matchStar(CatalogueDb& db, TableCursor names, std::string_view query) {
  db.setIndex(names, "Star");
  db.seekEqual(names, {query});
  if (!db.atEnd(names)) {
    db.retrieve(names);
    return StarMatch{db.currentStarName.HDCAT, true};
  }
  const bool contained = findNameContaining(db, names, query);
  // The result is already held in a local, so the cursor can close before findDesignation opens
  // tables of its own. An exact hit above returns with the cursor still open, which is why callers
  // close the tables themselves.
  db.closeTable(names);
  if (contained) return StarMatch{db.currentStarName.HDCAT, true};
  return findDesignation(db, query);
}

std::string loadMatchedStar(CatalogueDb& db, const StarMatch& match) {
  if (!match.named) return henryDraperNameLine(match.hdNumber);  // currentStar came with the designation
  // A match found by name has not loaded currentStar, so the star is fetched by number here. A
  // designation match with a proper name passes through here too and fetches the same star again.
  const TableCursor stars = db.openTable("Stardata.dbf", "Stars");
  db.setIndex(stars, "Hdcat");
  db.seekEqual(stars, {match.hdNumber});
  db.retrieve(stars);  // every named star is in Stars; a damaged catalogue raises no-current-record
  db.closeTable(stars);
  return rightTrimmed(db.currentStarName.NAME.view());
}

LookupOutcome lookUpStar(const SearchInputs& search, SearchSession& session) {
  Screen& screen = search.windows.screen;
  CatalogueDb& db = search.pages.catalogue;
  WindowState& window = search.windows.window;
  const SaveUnderFiles& saveUnder = search.windows.saveUnder;
  ChartRequests& requests = search.requests;
  PageSelection& selection = search.pages.selection;
  requests.scopeRedrawRequest = 0;
  selection.pageJustShown = 0;
  selection.kind = 0;

  db.closeTable(session.starNames);
  session.starNames = db.openTable("stardata.dbf", "StarName");
  db.setIndex(session.starNames, "Star");
  db.moveFirst(session.starNames);

  selectCaptureSlot(window, kPromptSlot);
  drawDialogWindow(screen, window, saveUnder, {13, 2, 67, 7}, 0, 2);
  screen.setCursor(4, 27);
  screen.printAt(4, 16, "Star name?");
  std::string field(kNameFieldLength, ' ');
  inputLine(screen, kTextInput, field, 4, 27);
  const int promptX = window.frame.left, promptY = window.frame.top;
  saveUnder.restore(screen, kSaveUnderFiles[kPromptSlot], promptX, promptY);
  screen.setTextColour(14, 1);

  const std::string query = upperCase(trimmed(field));
  if (query.empty()) {
    db.closeAllTables();
    requests.plotWithoutPrompt = 0;
    screen.mouseShow();
    return LookupOutcome::Stay;
  }
  const std::optional<StarMatch> match = matchStar(db, session.starNames, query);
  if (!match) {
    screen.printAt(5, 37, "Object not found");
    delaySeconds(screen, 1.5f);
    db.closeAllTables();
    requests.plotWithoutPrompt = 0;
    saveUnder.restore(screen, kSaveUnderFiles[kPromptSlot], promptX, promptY);
    screen.mouseShow();
    return LookupOutcome::Stay;
  }
  selection.pageJustShown = 1;
  db.closeAllTables();
  requests.plotWithoutPrompt = 1;
  const std::string nameLine = loadMatchedStar(db, *match);
  showStarWindowPage(search.windows, search.pages, nameLine);
  askStarFinder(search);
  return LookupOutcome::Leave;
}

}  // namespace noctavel
