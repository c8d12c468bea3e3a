#include "search/search_results.h"

#include <string>

#include "screen/input_line.h"
#include "search/finder_chart.h"
#include "search/information_pages.h"

namespace noctavel {

namespace {

constexpr int kQuestionRow = 20;
constexpr int kTextInput = 2;
constexpr int kPageSlot = 6;

bool isYes(const std::string& answer) { return answer == "Y" || answer == "y"; }
bool isNo(const std::string& answer) { return answer == "N" || answer == "n"; }

std::string ask(Screen& screen, int column) {
  std::string answer(2, ' ');
  inputLine(screen, kTextInput, answer, kQuestionRow, column);
  return answer;
}

}  // namespace

ResultsOutcome showSearchResults(const SearchInputs& search, const SearchCriteria& criteria) {
  Screen& screen = search.windows.screen;
  CatalogueDb& db = search.pages.catalogue;
  WindowState& window = search.windows.window;
  DeepSkyWalk walk(db, criteria, [&screen] { screen.pollPoint(); });

  while (walk.nextHit()) {
    showObjectWindowPage(search.windows, search.pages);  // the first page captures what it covers
    screen.printAt(kQuestionRow, 15, "Plot Finder chart?");
    const std::string answer = ask(screen, 34);
    if (isYes(answer)) {
      handOffFinderChart(search.chart, search.requests, db.currentObject.RA, db.currentObject.DEC);
      db.closeAllTables();
      return ResultsOutcome::FinderChart;
    }
    if (isNo(answer)) {
      // The blanks cover the rest of the longer question.
      screen.printAt(kQuestionRow, 15, "Next object?           ");
      screen.setCursor(kQuestionRow, 27);
      if (!isYes(ask(screen, 27))) break;
    }
  }
  if (window.saveUnderSlot == kPageSlot) {
    search.windows.saveUnder.restore(screen, kSaveUnderFiles[kPageSlot], window.frame.left, window.frame.top);
    window.capturedFlag = 1;
  }
  walk.close();
  return ResultsOutcome::Ended;
}

}  // namespace noctavel
