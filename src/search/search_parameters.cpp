#include "search/search_parameters.h"

#include <array>
#include <string>

#include "chart/constellation_tables.h"
#include "common/text_case.h"
#include "screen/input_line.h"
#include "screen/window.h"
#include "sky/observing_time.h"

namespace noctavel {

namespace {

constexpr int kParameterSlot = 5;
constexpr int kPromptSlot = 4;
constexpr int kSearchMenuSlot = 3;
constexpr int kTextInput = 2;
constexpr int kNumberFieldLength = 9;  // "-89.54321", "12.34567" hours: ends inside the frame at every column asked
constexpr int kMarkColumn = 24;

constexpr int kRunItem = 5;

// Criteria bits of the menu items 1 to 4 and 7 (5 runs, 6 leaves).
constexpr std::array<int, 8> kItemBits = {0, SearchCriteria::kConstellation, SearchCriteria::kType,
                                          SearchCriteria::kCoordinates, SearchCriteria::kMagnitude, 0, 0,
                                          SearchCriteria::kAltitude};

// Text rows of the items: 1 to 4 from row 9, 5 at 14, 6 at 16, and 7 in
// the free row between 4 and 5.
constexpr std::array<int, 8> kItemRows = {0, 9, 10, 11, 12, 14, 16, 13};

// Items 5 and 6 have no bit, which is how takeChoice tells commands from criteria. The item must
// be 0 to 7, as it indexes the table unchecked.
bool isCriterion(int item) { return kItemBits[static_cast<size_t>(item)] != 0; }

enum class Choice { None, Toggle, Run, Leave };

// The mask and the marks say the same thing twice and must change together: toggleItem flips both,
// and leaveParameterMenu clears both.
struct ParameterMenu {
  int mask = 0;
  std::array<int, 8> marks{};  // entry k is k while item k is marked
};

void drawParameterMenu(const ScreenWindows& windows) {
  Screen& screen = windows.screen;
  WindowState& window = windows.window;
  selectCaptureSlot(window, kParameterSlot);
  drawDialogWindow(screen, window, windows.saveUnder, {20, 4, 60, 20}, 0, 6);
  screen.printAt(7, 23, "Set Search Parameters");
  screen.printAt(9, 25, "1. Constellation");
  screen.printAt(10, 25, "2. Type");
  screen.printAt(11, 25, "3. Coordinates");
  screen.printAt(12, 25, "4. Magnitude ");
  screen.printAt(13, 25, "7. Up Tonight");
  screen.printAt(14, 25, "5. Run Search");
  screen.printAt(16, 25, "6. Exit to Search Menu");
  screen.mouseReset();
  screen.mouseShow();
}

void toggleItem(Screen& screen, ParameterMenu& menu, int item) {
  const int row = kItemRows[static_cast<size_t>(item)];
  screen.printAt(row, kMarkColumn, "*");
  // XOR adds the bit or takes it away: with mask 2, item 4 (bit 4) gives 6, and choosing it again
  // gives 2. The star printed above is blanked below when the item turns out to have been marked
  // already.
  menu.mask ^= kItemBits[static_cast<size_t>(item)];
  if (menu.marks[static_cast<size_t>(item)] != item) {
    menu.marks[static_cast<size_t>(item)] = item;
  } else {
    menu.marks[static_cast<size_t>(item)] = 0;
    screen.printAt(row, kMarkColumn, " ");
  }
}

// "6": the window goes and nothing stays marked.
void leaveParameterMenu(const ScreenWindows& windows, ParameterMenu& menu) {
  Screen& screen = windows.screen;
  menu = {};
  screen.mouseReset();
  screen.mouseHide();
  windows.saveUnder.restore(screen, kSaveUnderFiles[kParameterSlot], windows.window.frame.left,
                            windows.window.frame.top);
  screen.mouseShow();
  windows.window.saveUnderSlot = kSearchMenuSlot;
}

// The item a click on a menu row stands for (rows 9 to 14 and 16), by the
// pointer's row alone: the top seven pixels of the row's eight.
int clickedItem(int y) {
  // Rows count from 1 and are eight pixels high. Item 7 on row 13 has its top at 96 and takes y
  // from 96 to 102; 103 falls in the gap and gives 0, and item 5 begins at 104. Entry 0 is skipped
  // because it has no row.
  for (int item = 1; item < static_cast<int>(kItemRows.size()); ++item) {
    const int top = 8 * (kItemRows[static_cast<size_t>(item)] - 1);
    if (y >= top && y <= top + 6) return item;
  }
  return 0;
}

Choice takeChoice(const ScreenWindows& windows, PointerState& pointer, ParameterMenu& menu) {
  Screen& screen = windows.screen;
  screen.setTextColour(1, screen.textBackground());
  const std::string key = screen.pollKey();
  int item = 0;
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '7') {
    item = key[0] - '0';
  } else if (key.empty()) {
    screen.mousePoll(pointer);
    if ((pointer.buttons & 1) == 0) return Choice::None;
    item = clickedItem(pointer.y);
    // A held button would toggle again at once.
    if (item != 0 && item != kRunItem) delaySeconds(screen, 0.2f);
  }
  if (item == 0) return Choice::None;
  Choice choice = Choice::Toggle;
  if (isCriterion(item)) {
    toggleItem(screen, menu, item);
  } else if (item == kRunItem) {
    screen.mouseHide();
    choice = Choice::Run;
  } else {
    leaveParameterMenu(windows, menu);
    choice = Choice::Leave;
  }
  screen.setCursor(20, 1);
  return choice;
}

void drawPromptWindow(const ScreenWindows& windows) {
  WindowState& window = windows.window;
  window.saveUnderSlot = kPromptSlot;
  drawDialogWindow(windows.screen, window, windows.saveUnder, {33, 2, 71, 6}, 0, 2);
}

std::string askText(Screen& screen, int row, const char* question, int length, int column) {
  screen.printAt(row, 35, question);
  screen.setCursor(row, 37);
  std::string field(static_cast<size_t>(length), ' ');
  inputLine(screen, kTextInput, field, row, column);
  return field;
}

float askNumber(Screen& screen, int row, const char* question, int column) {
  screen.printAt(row, 35, question);
  screen.setCursor(row, 37);
  std::string field(kNumberFieldLength, ' ');
  return inputLine(screen, kNumericInput, field, row, column);
}

// "Min. Altitude?" until the answer is an altitude, then whether at the set
// time or at any time of that night's dark hours.
void askAltitude(const ScreenWindows& windows, const SkyClock& sky, SearchCriteria& criteria) {
  Screen& screen = windows.screen;
  drawPromptWindow(windows);
  float minimum = askNumber(screen, 4, "Min. Altitude?", 50);
  while (!(minimum >= -90 && minimum <= 90)) {
    const std::string refusal = "Altitude must be -90 to 90";
    screen.printAt(5, 35, refusal);
    delaySeconds(screen, 2);
    screen.printAt(5, 35, std::string(refusal.size(), ' '));
    screen.printAt(4, 51, std::string(6, ' '));  // the refused answer goes
    minimum = askNumber(screen, 4, "Min. Altitude?", 50);
  }
  std::string when;
  while (when != "T" && when != "N") {
    screen.printAt(5, 67, "  ");
    when = upperCase(askText(screen, 5, "At set Time or all Night (T/N)?", 2, 66));
  }
  const SiteSetup& setup = sky.site;
  const std::int64_t instant = sky.instant();
  criteria.altitude = when == "T" ? altitudeAtInstant(minimum, setup.site, instant)
                                  : altitudeTonight(minimum, setup.site, instant, setup.zone);
}

// One prompt window per marked criterion, in the order constellation,
// magnitude, type, coordinates, altitude; only the first window captures.
void askCriteria(const SearchInputs& search, SearchCriteria& criteria) {
  const ScreenWindows& windows = search.windows;
  Screen& screen = windows.screen;
  windows.window.capturedFlag = 0;
  if (criteria.has(SearchCriteria::kConstellation)) {
    drawPromptWindow(windows);
    const std::string answer = askText(screen, 4, "Constellation?", 20, 50);
    criteria.constellation =
        constellationAbbreviationFor(search.pages.constellations, search.pages.showcon, answer).value_or(answer);
  }
  if (criteria.has(SearchCriteria::kMagnitude)) {
    drawPromptWindow(windows);
    criteria.magMin = magnitudeTenths(askNumber(screen, 4, "Max. Magnitude?", 50));
    criteria.magMax = magnitudeTenths(askNumber(screen, 5, "Min. Magnitude?", 50));
  }
  if (criteria.has(SearchCriteria::kType)) {
    drawPromptWindow(windows);
    criteria.type = askText(screen, 4, "Description?", 19, 48);
  }
  if (criteria.has(SearchCriteria::kCoordinates)) {
    drawPromptWindow(windows);
    criteria.raMin = askNumber(screen, 4, "Min. Right Ascension?", 57);
    criteria.raMax = askNumber(screen, 5, "Max. Right Ascension?", 57);
    drawPromptWindow(windows);
    criteria.decMin = askNumber(screen, 4, "Min. Declination?", 52);
    criteria.decMax = askNumber(screen, 5, "Max. Declination?", 52);
  }
  if (criteria.has(SearchCriteria::kAltitude)) askAltitude(windows, search.pages.sky, criteria);
  search.pages.catalogue.closeAllTables();
  windows.window.saveUnderSlot = kPromptSlot;
  windows.saveUnder.restore(screen, kSaveUnderFiles[kPromptSlot], 264, 16);
  windows.window.capturedFlag = 0;
}

}  // namespace

std::optional<SearchCriteria> askSearchParameters(const SearchInputs& search) {
  WindowState& window = search.windows.window;
  ParameterMenu menu;
  drawParameterMenu(search.windows);
  Choice choice = Choice::None;
  while (choice != Choice::Run && choice != Choice::Leave) choice = takeChoice(search.windows, search.pointer, menu);

  if (window.saveUnderSlot == kParameterSlot) {
    search.windows.saveUnder.restore(search.windows.screen, kSaveUnderFiles[kParameterSlot], window.frame.left,
                                     window.frame.top);
    window.capturedFlag = 0;
  }
  if (menu.mask == 0) {
    window.capturedFlag = 1;
    return std::nullopt;
  }
  SearchCriteria criteria;
  criteria.mask = menu.mask;
  askCriteria(search, criteria);
  return criteria;
}

}  // namespace noctavel
