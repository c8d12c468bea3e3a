// Every object and star of the built catalogue through every page that shows
// it: its numbers at the precision the page means and its text inside the
// page's window or box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "chart/sao_star_record.h"
#include "scopes/telescope_panel.h"
#include "search/information_pages.h"
#include "search/page_fixture.h"
#include "search/star_lines.h"

namespace noctavel {
namespace {

using testing::PageProgram;

// Rows and columns a page may write (the window's frame and shadow around
// its text included); the rows about them must keep what was there.
struct PageArea {
  int top, bottom, left, right;  // where the page's text goes
  int frameTop, frameBottom, frameLeft, frameRight;
  bool mayChange(int row, int column) const {
    return row >= frameTop && row <= frameBottom && column >= frameLeft && column <= frameRight;
  }
};
// Text inside the frame of columns 10 to 75, rows 9 to 21; the shadow falls
// two columns to the right and one row below.
constexpr PageArea kWindowPage{10, 20, 11, 74, 9, 22, 10, 77};
constexpr size_t kWindowStarWidth = 60;  // the star window page writes from column 15
constexpr PageArea kPanelPage{47, 56, 3, 49, 47, 56, 3, 49};  // the information box's 47 columns

// The longest run of digits after a decimal point in a text.
size_t longestDecimals(std::string_view text) {
  size_t longest = 0;
  for (size_t point = text.find('.'); point != std::string_view::npos; point = text.find('.', point + 1)) {
    size_t digits = 0;
    while (point + 1 + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[point + 1 + digits]))) ++digits;
    longest = std::max(longest, digits);
  }
  return longest;
}

// Minutes and magnitudes to the hundredth at most, separations to the tenth.
bool hasLongTail(const std::string& text) {
  const size_t separation = text.find("Separation");
  return longestDecimals(text) > 2 || (separation != std::string::npos && longestDecimals(text.substr(separation)) > 1);
}

struct CataloguePages : PageProgram {
  std::vector<std::string> faults;

  // Marks round both kinds of page, once: a page that writes past its area
  // overwrites a mark.
  CataloguePages() {
    for (const PageArea& area : {kWindowPage, kPanelPage}) {
      for (int row = area.frameTop - 1; row <= area.frameBottom + 1; ++row) {
        for (int column = 1; column <= 80; ++column) {
          if (!area.mayChange(row, column)) screen.screen.printAt(row, column, "#");
        }
      }
    }
  }

  // Numbers in the area without a long tail, and every mark about the area
  // still there.
  void check(const std::string& what, const PageArea& area) {
    for (int row = area.top; row <= area.bottom; ++row) {
      const std::string text = screen.textAt(row, area.left, static_cast<size_t>(area.right - area.left + 1));
      if (hasLongTail(text)) faults.push_back(what + " row " + std::to_string(row) + ":" + text);
    }
    for (int row = area.frameTop - 1; row <= area.frameBottom + 1; ++row) {
      const std::string text = screen.textAt(row, 1, 80);
      for (int column = 1; column <= 80; ++column) {
        if (!area.mayChange(row, column) && text[static_cast<size_t>(column - 1)] != '#') {
          faults.push_back(what + " wrote past its area at row " + std::to_string(row) + ", column " +
                           std::to_string(column) + ":" + text);
          for (int c = 1; c <= 80; ++c) {
            if (!area.mayChange(row, c)) screen.screen.printAt(row, c, "#");
          }
          break;
        }
      }
    }
  }

  template <typename Show>
  void page(const std::string& what, const PageArea& area, Show show) {
    if (faults.size() > 20) return;  // enough to see what is wrong
    show();
    check(what, area);
  }

  template <typename Visit>
  void forEachRecord(const char* table, const char* index, Visit visit) {
    CatalogueDb& db = program.catalogue;
    const TableCursor cursor = db.openTable("stardata.dbf", table);
    db.setIndex(cursor, index);
    db.moveFirst(cursor);
    for (; !db.atEnd(cursor); db.moveNext(cursor)) {
      db.retrieve(cursor);
      visit();
    }
    db.closeTable(cursor);
  }
};

std::string failures(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

TEST(CataloguePages, EveryObjectPageShowsItsNumbersShortAndStaysInItsWindow) {
  CataloguePages t;
  int objects = 0;
  t.forEachRecord("Deep", "DeepObject", [&] {
    const DeepRecord object = t.program.catalogue.currentObject;
    const std::string name(rightTrimmed(object.OBJECT.view()));
    t.page("panel page of " + name, kPanelPage, [&] {
      t.program.selection.kind = 1;
      showObjectPanelPage(t.program.screen, t.pages());
    });
    t.program.catalogue.currentObject = object;
    t.page("window page of " + name, kWindowPage, [&] {
      t.program.window.capturedFlag = 1;  // one capture is enough
      showObjectWindowPage(t.windows(), t.pages());
    });
    ++objects;
  });
  EXPECT_GT(objects, 10000);
  EXPECT_TRUE(t.faults.empty()) << failures(t.faults);
}

TEST(CataloguePages, EveryStarPageShowsItsNumbersShortAndStaysInItsBox) {
  CataloguePages t;
  std::vector<StarsRecord> stars;
  t.forEachRecord("Stars", "Hdcat", [&] { stars.push_back(t.program.catalogue.currentStar); });
  ASSERT_GT(stars.size(), 5000u);
  int drawn = 0;
  for (const StarsRecord& star : stars) {
    const std::string name = "HD" + std::to_string(star.HDNUM);
    t.page("panel page of " + name, kPanelPage, [&] {
      t.program.selection.pageJustShown = 1;
      showStarPanelPage(t.program.screen, t.pages(), star.HDNUM);
    });
    t.page("telescope-view page of " + name, kPanelPage, [&] {
      t.program.telescopeStars.entries[1][0] = 0;
      t.program.telescopeStarRecords[1] = star;
      blankInformationText(t.program.screen);  // as the right click does
      t.showTelescopeStar(1);
    });
    // The window page captures what it covers each time, so it is drawn for
    // every tenth star; the lines it prints are checked for every star.
    const SelectedStarLines lines = starLines(star, "", t.program.showcon, NearZeroMinus::Spaced);
    for (const std::string& line : {lines.positionLine, lines.magnitudeLine, lines.companionLine,
                                    distanceLine(lines.parallax).value_or("")}) {
      if (hasLongTail(line) || line.size() > kWindowStarWidth) t.faults.push_back("window line of " + name + ":" + line);
    }
    if (++drawn % 10 != 0) continue;
    t.page("window page of " + name, kWindowPage, [&] {
      t.program.catalogue.currentStar = star;
      showStarWindowPage(t.windows(), t.pages(), rightTrimmed(t.program.catalogue.currentStarName.NAME.view()));
    });
  }
  EXPECT_TRUE(t.faults.empty()) << failures(t.faults);
}

TEST(CataloguePages, EveryFaintStarPageShowsItsNumbersShort) {
  CataloguePages t;
  std::ifstream in(t.dir / "sao.dat", std::ios::binary);
  std::array<std::uint8_t, kSaoRecordSize> bytes{};
  int count = 0;
  while (in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
    const SaoStarRecord star = decodeSaoRecord(bytes);
    t.page("telescope-view page of SAO" + std::to_string(star.saoNumber), kPanelPage, [&] {
      t.program.telescopeStars.entries[1][0] = 1;
      t.program.telescopeSaoRecords[1] = star;
      blankInformationText(t.program.screen);  // as the right click does
      t.showTelescopeStar(1);
    });
    ++count;
  }
  EXPECT_GT(count, 100000);
  EXPECT_TRUE(t.faults.empty()) << failures(t.faults);
}

}  // namespace
}  // namespace noctavel
