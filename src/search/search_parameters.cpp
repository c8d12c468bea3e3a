#include "search/search_parameters.h"

#include <array>
#include <string>

#include "chart/constellation_tables.h"
#include "screen/input_line.h"
#include "screen/window.h"

namespace noctavel {

namespace {

constexpr int kParameterSlot = 5;
constexpr int kPromptSlot = 4;
constexpr int kSearchMenuSlot = 3;
constexpr int kTextInput = 2;
constexpr int kMarkColumn = 24;

// Criteria bits of the menu items 1 to 4.
constexpr std::array<int, 5> kItemBits = {0, SearchCriteria::kConstellation, SearchCriteria::kType,
                                          SearchCriteria::kCoordinates, SearchCriteria::kMagnitude};

enum class Choice { None, Toggle, Run, Leave };

struct ParameterMenu {
  int mask = 0;
  std::array<int, 5> marks{};  // entry k is k while item k is marked
};

void drawParameterMenu(Program& program) {
  Screen& screen = program.screen;
  WindowState& window = program.window;
  selectCaptureSlot(window, kParameterSlot);
  drawDialogWindow(screen, window, program.saveUnder, {20, 4, 60, 20}, 0, 6);
  screen.printAt(7, 23, "Set Search Parameters");
  screen.printAt(9, 25, "1. Constellation");
  screen.printAt(10, 25, "2. Type");
  screen.printAt(11, 25, "3. Coordinates");
  screen.printAt(12, 25, "4. Magnitude ");
  screen.printAt(14, 25, "5. Run Search");
  screen.printAt(16, 25, "6. Exit to Search Menu");
  screen.mouseReset();
  screen.mouseShow();
}

void toggleItem(Screen& screen, ParameterMenu& menu, int item) {
  const int row = 8 + item;
  screen.printAt(row, kMarkColumn, "*");
  menu.mask ^= kItemBits[static_cast<size_t>(item)];
  if (menu.marks[static_cast<size_t>(item)] != item) {
    menu.marks[static_cast<size_t>(item)] = item;
  } else {
    menu.marks[static_cast<size_t>(item)] = 0;
    screen.printAt(row, kMarkColumn, " ");
  }
}

// "6": the window goes and nothing stays marked.
void leaveParameterMenu(Program& program, ParameterMenu& menu) {
  Screen& screen = program.screen;
  menu = {};
  screen.mouseReset();
  screen.mouseHide();
  program.saveUnder.restore(screen, kSaveUnderFiles[kParameterSlot], program.window.frame.left,
                            program.window.frame.top);
  screen.mouseShow();
  program.window.saveUnderSlot = kSearchMenuSlot;
}

// The item a click on a menu row stands for (rows 9 to 12, 14 and 16), by
// the pointer's row alone.
int clickedItem(int y) {
  for (int item = 1; item <= 4; ++item) {
    const int top = 56 + 8 * item;
    if (y >= top && y <= top + 6) return item;
  }
  if (y >= 104 && y <= 110) return 5;
  if (y >= 120 && y <= 126) return 6;
  return 0;
}

Choice takeChoice(Program& program, ParameterMenu& menu) {
  Screen& screen = program.screen;
  screen.setTextColour(1, screen.textBackground());
  const std::string key = screen.pollKey();
  int item = 0;
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '6') {
    item = key[0] - '0';
  } else if (key.empty()) {
    PointerState& pointer = program.shell.pointer;
    screen.mousePoll(pointer);
    if ((pointer.buttons & 1) == 0) return Choice::None;
    item = clickedItem(pointer.y);
    // A held button would toggle again at once.
    if (item != 0 && item != 5) delaySeconds(screen, 0.2f);
  }
  if (item == 0) return Choice::None;
  Choice choice = Choice::Toggle;
  if (item <= 4) {
    toggleItem(screen, menu, item);
  } else if (item == 5) {
    screen.mouseHide();
    choice = Choice::Run;
  } else {
    leaveParameterMenu(program, menu);
    choice = Choice::Leave;
  }
  screen.setCursor(20, 1);
  return choice;
}

void drawPromptWindow(Program& program) {
  WindowState& window = program.window;
  window.saveUnderSlot = kPromptSlot;
  drawDialogWindow(program.screen, window, program.saveUnder, {33, 2, 71, 6}, 0, 2);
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
  std::string field(6, ' ');
  return inputLine(screen, kNumericInput, field, row, column);
}

// One prompt window per marked criterion, in the order constellation,
// magnitude, type, coordinates; only the first window captures.
void askCriteria(Program& program, SearchCriteria& criteria) {
  Screen& screen = program.screen;
  program.window.capturedFlag = 0;
  if (criteria.has(SearchCriteria::kConstellation)) {
    drawPromptWindow(program);
    const std::string answer = askText(screen, 4, "Constellation?", 20, 50);
    criteria.constellation = constellationAbbreviationFor(program.constellations, program.showcon, answer).value_or(answer);
  }
  if (criteria.has(SearchCriteria::kMagnitude)) {
    drawPromptWindow(program);
    criteria.magMin = magnitudeTenths(askNumber(screen, 4, "Max. Magnitude?", 50));
    criteria.magMax = magnitudeTenths(askNumber(screen, 5, "Min. Magnitude?", 50));
  }
  if (criteria.has(SearchCriteria::kType)) {
    drawPromptWindow(program);
    criteria.type = askText(screen, 4, "Description?", 19, 48);
  }
  if (criteria.has(SearchCriteria::kCoordinates)) {
    drawPromptWindow(program);
    criteria.raMin = askNumber(screen, 4, "Min. Right Ascension?", 57);
    criteria.raMax = askNumber(screen, 5, "Max. Right Ascension?", 57);
    drawPromptWindow(program);
    criteria.decMin = askNumber(screen, 4, "Min. Declination?", 52);
    criteria.decMax = askNumber(screen, 5, "Max. Declination?", 52);
  }
  program.catalogue.closeAllTables();
  program.window.saveUnderSlot = kPromptSlot;
  program.saveUnder.restore(screen, kSaveUnderFiles[kPromptSlot], 264, 16);
  program.window.capturedFlag = 0;
}

}  // namespace

std::optional<SearchCriteria> askSearchParameters(Program& program) {
  WindowState& window = program.window;
  ParameterMenu menu;
  drawParameterMenu(program);
  Choice choice = Choice::None;
  while (choice != Choice::Run && choice != Choice::Leave) choice = takeChoice(program, menu);

  if (window.saveUnderSlot == kParameterSlot) {
    program.saveUnder.restore(program.screen, kSaveUnderFiles[kParameterSlot], window.frame.left, window.frame.top);
    window.capturedFlag = 0;
  }
  if (menu.mask == 0) {
    window.capturedFlag = 1;
    return std::nullopt;
  }
  SearchCriteria criteria;
  criteria.mask = menu.mask;
  askCriteria(program, criteria);
  return criteria;
}

}  // namespace noctavel
