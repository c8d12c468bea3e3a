#include <gtest/gtest.h>

#include <filesystem>

#include "common/errors.h"
#include "scopes/telescope_panel.h"
#include "search/information_pages.h"
#include "search/page_fixture.h"
#include "shell/chart_parts.h"
#include "shell/main_loop.h"

namespace noctavel {
namespace {

using testing::PageProgram;

constexpr std::int32_t kBetelgeuse = 39801, kMintaka = 36486, kPsc33 = 28;

// The chart's click identification with the star panel page as its hook,
// over one plotted star.
struct IdentifiedStar : PageProgram {
  explicit IdentifiedStar(std::int32_t hd) {
    program.mainChartStars.entries[1] = {hd, 195, 88};
    program.mainChartStars.count = 2;
    program.activities.showStarPage = [](Program& p, std::int32_t hdNumber) {
      showStarPanelPage(p.screen, pageRecordsOf(p), hdNumber);
    };
    identify(program, 195, 88);
  }
};

TEST(StarPanelPage, ShowsBetelgeuseIdentifiedOnTheChart) {
  IdentifiedStar t(kBetelgeuse);
  EXPECT_EQ(t.rowText(47), "");
  EXPECT_EQ(t.rowText(48), "  Betelgeuse");
  EXPECT_EQ(t.rowText(49), "  Alp Orionis");
  // The byte F8 is the degree sign of the PC character set (code page 437), and 1E further down is
  // its triangle. A space follows each escape, which also ends it: a hex digit there would be
  // taken into the same character.
  EXPECT_EQ(t.rowText(50), "  R.A.= 5Hr 55.17'  Dec=  7\xF8 24.42'");
  EXPECT_EQ(t.rowText(51), "  Magnitude:  .5");
  EXPECT_EQ(t.rowText(52), "    Distance=  152 parsecs");  // 6.6 milli-arcseconds
  EXPECT_EQ(t.rowText(53), "  Spectral Type is: M1-2Ia-Iab");
  EXPECT_EQ(t.rowText(54), "  Binary Star.. \x1E Mag. is 9.9 Separation  174.4");
  // At the fixed default time from Greenwich: hour angle -1.26 h, altitude
  // 43.2, transit at 22:15 UT (worked by hand).
  EXPECT_EQ(t.rowText(55), "  Alt  43 Az 154  R15:35 T22:15 S04:55");
  // Showing the page leaves the star's record as the catalogue's current one, so code that runs
  // afterwards finds Betelgeuse there.
  EXPECT_EQ(t.program.catalogue.currentStar.HDNUM, kBetelgeuse);
}

TEST(StarPanelPage, AStarWithoutAProperNameGoesByItsHenryDraperNumber) {
  IdentifiedStar t(kPsc33);
  EXPECT_EQ(t.rowText(48), "  Henry Draper Catalogue number  28");
  EXPECT_EQ(t.rowText(49), "  33  Piscium");
  // With whole degrees other than zero the minus stands directly before the number, as in -5.
  // Mintaka, less than one degree south, takes the spaced form "- 0" instead.
  EXPECT_EQ(t.rowText(50), "  R.A.= 0Hr 5.33'  Dec= -5\xF8 42.45'");
  EXPECT_EQ(t.rowText(51), "  Magnitude:  4.6");
  EXPECT_EQ(t.rowText(52), "    Distance=  40 parsecs");
  EXPECT_EQ(t.rowText(53), "  Spectral Type is: K0IIIbCN-0.5");
  EXPECT_EQ(t.rowText(54), "") << "not a double star";
}

TEST(StarPanelPage, KeepsTheLinesForTheTelescopePanelToShowAgain) {
  IdentifiedStar t(kBetelgeuse);
  const SelectedStarLines& kept = t.program.selection.star;
  EXPECT_EQ(kept.nameLine, "Betelgeuse");
  EXPECT_FLOAT_EQ(kept.parallax, 0.0066f);
  EXPECT_EQ(kept.companionSeparation, 17440);

  t.program.selection.kind = 2;
  t.program.selection.pageJustShown = 1;
  std::string page[10];
  for (int row = 47; row <= 56; ++row) page[row - 47] = t.screen.textAt(row, 3, 47);
  drawTelescopePanel(t.program.screen, telescopePanelInputsOf(t.program));
  for (int row : {48, 49, 50, 51, 53, 54}) EXPECT_EQ(t.screen.textAt(row, 3, 47), page[row - 47]) << "row " << row;
}

TEST(StarPanelPage, OnlyBlanksThePanelUntilAPageIsDue) {
  PageProgram t;
  t.screen.screen.printAt(50, 3, "an earlier page");
  t.program.catalogue.currentStar.HDNUM = 7;
  t.program.selection.pageJustShown = 0;
  showStarPanelPage(t.program.screen, t.pages(), kBetelgeuse);
  EXPECT_EQ(t.rowText(50), "");
  EXPECT_EQ(t.program.catalogue.currentStar.HDNUM, 7) << "the catalogue is not read";
}

TEST(StarPanelPage, NamesTheStarItselfWhenTheNameLeftIsAnotherStars) {
  PageProgram t;
  t.program.catalogue.currentStarName.HDCAT = kBetelgeuse;
  t.program.catalogue.currentStarName.NAME = "Betelgeuse";
  t.program.selection.pageJustShown = 1;
  showStarPanelPage(t.program.screen, t.pages(), kMintaka);
  EXPECT_EQ(t.rowText(48), "  Mintaka");
  EXPECT_EQ(t.rowText(50), "  R.A.= 5Hr 32'  Dec= - 0\xF8 17.94'");
  EXPECT_EQ(t.rowText(52), "    Distance=  278 parsecs");
  showStarPanelPage(t.program.screen, t.pages(), kPsc33);
  EXPECT_EQ(t.rowText(48), "  Henry Draper Catalogue number  28");
}

TEST(StarPanelPage, AStarMissingFromTheCatalogueIsAnErrorForTheTrap) {
  PageProgram t;
  t.program.selection.pageJustShown = 1;
  try {
    showStarPanelPage(t.program.screen, t.pages(), 1);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kNoCurrentRecord);
  }
}

// A telescope view's plotted-star entry with its record copy.
struct TelescopeStar : PageProgram {
  // The first value tells which record copy belongs to the entry: 0 for telescopeStarRecords, 1
  // for telescopeSaoRecords, both under the same index. The position (500, 100) is the same for
  // every entry.
  void plot(int entry, std::int32_t source) { program.telescopeStars.entries[static_cast<size_t>(entry)] = {source, 500, 100}; }
};

TEST(TelescopeStarPage, AFaintStarIsShownFromItsStarFileRecordAlone) {
  // A star without an SAO number (record value 0) says so in its place.
  const std::pair<std::int32_t, const char*> numbers[] = {{113271, "  SAO Catalogue number  113271"},
                                                          {0, "  Not in the SAO Catalogue"}};
  for (const auto& [number, line] : numbers) {
    TelescopeStar t;
    SaoStarRecord sao;
    sao.saoNumber = number;
    sao.magnitudeCode = 645;
    sao.spectralCode = {'K', '5', ' '};
    sao.raCode = 1073741824;          // 12.0000000056 hours
    sao.decCode = -715827882;         // -29.99999998 degrees: the minutes are cut, not rounded
    t.program.telescopeSaoRecords[17] = sao;
    t.plot(17, 1);
    t.screen.screen.printAt(49, 3, std::string(47, ' '));
    std::filesystem::remove(t.dir / "stardata.dbf");  // any catalogue access would now fail
    t.showTelescopeStar(17);
    EXPECT_EQ(t.rowText(48), line);
    EXPECT_EQ(t.rowText(49), "");
    EXPECT_EQ(t.rowText(50), "  R.A.= 12Hr 0'  Dec= -29\xF8 59.99'");
    EXPECT_EQ(t.rowText(51), "  Magnitude:  6.45");
    EXPECT_EQ(t.rowText(52), "  Spectral Type is K5");
    EXPECT_EQ(t.program.selection.pageJustShown, 1);
  }
}

TEST(TelescopeStarPage, ABrightStarIsNamedThroughTheCatalogueAndShownFromItsCopy) {
  struct Case {
    std::int32_t hd;
    const char* name;
    const char* companion;
  } cases[] = {{kMintaka, "  Mintaka", "  Binary Star.. \x1E Mag. is 4.6 Separation  51.7"},
               {kPsc33, "  Henry Draper Catalogue number  28", ""}};
  for (const Case& c : cases) {
    TelescopeStar t;
    t.program.telescopeStarRecords[600] = t.star(c.hd);
    t.program.catalogue.currentStar = t.star(kBetelgeuse);  // a double star, not the one shown
    t.plot(600, 0);
    t.showTelescopeStar(600);
    EXPECT_EQ(t.rowText(48), c.name);
    EXPECT_EQ(t.rowText(54), c.companion) << c.name;
    EXPECT_EQ(t.program.catalogue.currentStarName.HDCAT, c.hd);
    EXPECT_EQ(t.program.catalogue.currentStar.HDNUM, kBetelgeuse);
  }
}

TEST(TelescopeStarPage, AnEntryOfAnotherSourceWritesNothing) {
  TelescopeStar t;
  t.plot(3, 7);
  t.showTelescopeStar(3);
  for (int row = 47; row <= 56; ++row) EXPECT_EQ(t.rowText(row), "") << row;
}

TEST(TelescopeStarPage, AnEntryOutsideTheTableIsAnError) {
  TelescopeStar t;
  for (int entry : {0, 601, -1}) {
    try {
      t.showTelescopeStar(entry);
      ADD_FAILURE() << "no error for entry " << entry;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kSubscriptOutOfRange);
    }
  }
}

TEST(StarWindowPage, ShowsTheFoundStarInAWindowWithTheSpacedMinus) {
  PageProgram t;
  t.program.catalogue.currentStar = t.star(kMintaka);
  t.program.window.capturedFlag = 1;  // left from an earlier window: the page captures anew
  showStarWindowPage(t.windows(), t.pages(), "Mintaka");
  EXPECT_EQ(t.rowText(11, 15), "Mintaka");
  EXPECT_EQ(t.rowText(12, 15), "Del Orionis");
  EXPECT_EQ(t.rowText(13, 15), "R.A.= 5Hr 32'  Dec= -  0\xF8 17.94'");
  EXPECT_EQ(t.rowText(14, 15), "Magnitude:  2.2");
  EXPECT_EQ(t.rowText(15, 15), "Distance=  278 parsecs");
  EXPECT_EQ(t.rowText(16, 15), "Spectral Type is: O9.5II");
  EXPECT_EQ(t.rowText(17, 15), "Binary Star.. \x1E Mag. is 4.6 Separation  51.7");
  EXPECT_TRUE(std::filesystem::exists(t.program.saveUnder.fileOf("dispobj.rbg")));
  EXPECT_EQ(t.program.selection.star.positionLine, "R.A.= 5Hr 32'  Dec= - 0\xF8 17.94'") << "kept in the panel's form";
}

TEST(StarWindowPage, ShowsTheDistanceOfAStarWithAParallax) {
  PageProgram t;
  t.program.catalogue.currentStar = t.star(kBetelgeuse);
  showStarWindowPage(t.windows(), t.pages(), "Betelgeuse");
  EXPECT_EQ(t.rowText(15, 15), "Distance=  152 parsecs");
}

}  // namespace
}  // namespace noctavel
