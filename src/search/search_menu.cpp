#include "search/search_menu.h"

#include <optional>
#include <string>

#include "screen/window.h"
#include "search/object_lookup.h"
#include "search/search_parameters.h"
#include "search/search_results.h"
#include "search/search_session.h"
#include "search/star_lookup.h"

namespace noctavel {

namespace {

constexpr int kSearchMenuSlot = 3;

enum class MenuChoice { None, Object, Star, Customise, Exit };

// Step 1 of a fresh showing: nothing open, no redraw pending.
void resetSearchMenu(Program& program) {
  program.catalogue.closeAllTables();
  program.requests.scopeRedrawRequest = 0;
}

// The slot and captured flag stay as they are: the first showing captures
// what it covers and later showings keep that capture.
void drawSearchMenu(Program& program) {
  Screen& screen = program.screen;
  WindowState& window = program.window;
  drawDialogWindow(screen, window, program.saveUnder, {8, 3, 40, 14}, 14, 1);
  screen.printAt(6, 11, "Select Option:");
  screen.printAt(8, 15, "1. Search for object");
  screen.printAt(9, 15, "2. Search for Star");
  screen.printAt(10, 15, "3. Customize Search");
  screen.printAt(11, 15, "4. Exit Menu");
  screen.mouseReset();
  screen.mouseShow();
}

// A key, or a left click on one of the option rows (the pointer's row
// alone decides).
MenuChoice takeMenuChoice(Program& program) {
  Screen& screen = program.screen;
  const std::string key = screen.pollKey();
  if (key == "1") return MenuChoice::Object;
  if (key == "2") return MenuChoice::Star;
  if (key == "3") return MenuChoice::Customise;
  if (key == "4") return MenuChoice::Exit;
  if (!key.empty()) return MenuChoice::None;
  PointerState& pointer = program.shell.pointer;
  screen.mousePoll(pointer);
  if ((pointer.buttons & 1) == 0) return MenuChoice::None;
  if (pointer.y >= 56 && pointer.y <= 62) return MenuChoice::Object;
  if (pointer.y >= 64 && pointer.y <= 70) return MenuChoice::Star;
  if (pointer.y >= 72 && pointer.y <= 78) return MenuChoice::Customise;
  if (pointer.y >= 80 && pointer.y <= 86) return MenuChoice::Exit;
  return MenuChoice::None;
}

// The lookups take their own prompt slot; selecting the menu's slot again
// lets the caller put back what the menu covers, however it is left.
void exitSearchMenu(Program& program) {
  program.requests.plotWithoutPrompt = 0;
  program.screen.mouseHide();
  program.window.saveUnderSlot = kSearchMenuSlot;
  program.screen.setTextColour(program.screen.textForeground(), 1);
}

}  // namespace

void customisedSearch(Program& program) {
  Screen& screen = program.screen;
  SearchSession session;
  resetSearchMenu(program);
  drawSearchMenu(program);
  while (true) {
    switch (takeMenuChoice(program)) {
      case MenuChoice::None:
        break;
      case MenuChoice::Object:
        screen.mouseHide();
        if (lookUpObject(program, session) == LookupOutcome::Leave) return;
        break;
      case MenuChoice::Star:
        screen.mouseHide();
        if (lookUpStar(program, session) == LookupOutcome::Leave) return;
        break;
      case MenuChoice::Customise: {
        screen.mouseHide();
        const std::optional<SearchCriteria> criteria = askSearchParameters(program);
        if (!criteria) {
          drawSearchMenu(program);
          break;
        }
        if (showSearchResults(program, *criteria) == ResultsOutcome::FinderChart) return;
        resetSearchMenu(program);
        drawSearchMenu(program);
        break;
      }
      case MenuChoice::Exit:
        exitSearchMenu(program);
        return;
    }
  }
}

}  // namespace noctavel
