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
void resetSearchMenu(const SearchInputs& search) {
  search.pages.catalogue.closeAllTables();
  search.requests.scopeRedrawRequest = 0;
}

// The slot and captured flag stay as they are: the first showing captures
// what it covers and later showings keep that capture.
void drawSearchMenu(const ScreenWindows& windows) {
  Screen& screen = windows.screen;
  drawDialogWindow(screen, windows.window, windows.saveUnder, {8, 3, 40, 14}, 14, 1);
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
MenuChoice takeMenuChoice(Screen& screen, PointerState& pointer) {
  const std::string key = screen.pollKey();
  if (key == "1") return MenuChoice::Object;
  if (key == "2") return MenuChoice::Star;
  if (key == "3") return MenuChoice::Customise;
  if (key == "4") return MenuChoice::Exit;
  if (!key.empty()) return MenuChoice::None;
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
void exitSearchMenu(const SearchInputs& search) {
  Screen& screen = search.windows.screen;
  search.requests.plotWithoutPrompt = 0;
  screen.mouseHide();
  search.windows.window.saveUnderSlot = kSearchMenuSlot;
  screen.setTextColour(screen.textForeground(), 1);
}

}  // namespace

void customisedSearch(const SearchInputs& search) {
  Screen& screen = search.windows.screen;
  SearchSession session;
  resetSearchMenu(search);
  drawSearchMenu(search.windows);
  while (true) {
    switch (takeMenuChoice(screen, search.pointer)) {
      case MenuChoice::None:
        break;
      case MenuChoice::Object:
        screen.mouseHide();
        if (lookUpObject(search, session) == LookupOutcome::Leave) return;
        break;
      case MenuChoice::Star:
        screen.mouseHide();
        if (lookUpStar(search, session) == LookupOutcome::Leave) return;
        break;
      case MenuChoice::Customise: {
        screen.mouseHide();
        const std::optional<SearchCriteria> criteria = askSearchParameters(search);
        if (!criteria) {
          drawSearchMenu(search.windows);
          break;
        }
        if (showSearchResults(search, *criteria) == ResultsOutcome::FinderChart) return;
        resetSearchMenu(search);
        drawSearchMenu(search.windows);
        break;
      }
      case MenuChoice::Exit:
        exitSearchMenu(search);
        return;
    }
  }
}

}  // namespace noctavel
