#include "search/search_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/deep_sky_walk.h"
#include "search/finder_chart.h"
#include "search/information_pages.h"
#include "search/search_fixture.h"
#include "shell/main_loop.h"

namespace noctavel {
namespace {

using testing::SearchProgram;

// The Search button clicked on the chart of 5 h, 0 degrees; the script then
// answers the menus.
struct SearchButton : SearchProgram {
  explicit SearchButton(const std::string& script) : SearchProgram(script) {
    drawChart(5.0, 0.0f);
    program.activities.customisedSearch = [](Program& p) { customisedSearch(searchInputsOf(p)); };
    program.activities.showObjectPage = [](Program& p) { showObjectPanelPage(p.screen, pageRecordsOf(p)); };
    program.requests.plotWithoutPrompt = 0;  // as after the Plot button: nothing redraws unless asked
    chart = pixels();
  }
  void click() { EXPECT_TRUE(runsToEnd([&] { leftClick(program, 510, 425); })) << "the script ran out"; }
  bool chartIntact() const { return pixels() == chart; }

  // The first hits of a walk, by designation.
  std::vector<std::string> firstHits(const SearchCriteria& criteria, size_t count) {
    // Each hit overwrites currentObject, so the names are copied out as the walk goes. It may end
    // with fewer than count names, which is why callers assert the size first.
    std::vector<std::string> hits;
    DeepSkyWalk walk(program.catalogue, criteria);
    while (hits.size() < count && walk.nextHit()) hits.emplace_back(program.catalogue.currentObject.OBJECT.trimmed());
    return hits;
  }
  std::vector<std::uint8_t> chart;
};

TEST(SearchMenu, LeavingPutsTheChartBackHoweverTheMenuWasUsed) {
  const char* scripts[] = {
      "key 4\n",
      "click 200 84\n",                               // the Exit row, whatever the column
      "key 1\nkey Enter\nkey 4\n",                    // after an object lookup given up
      "key 2\ntype zzz\nkey Enter\nkey 4\n",          // after a star not found
      "key 3\nkey 5\nkey 4\n",                        // Run Search with nothing marked
      "key 3\nkey 1\nkey 1\nkey 5\nkey 4\n",          // marked twice is unmarked
      "key 3\nkey 2\nkey 6\nclick 100 60\nkey Enter\nkey 4\n",  // Exit to Search Menu, then a click on option 1
  };
  for (const char* script : scripts) {
    SearchButton t(script);
    t.click();
    EXPECT_TRUE(t.chartIntact()) << script;
    EXPECT_EQ(t.program.requests.plotWithoutPrompt, 0) << script;
    EXPECT_EQ(t.program.window.saveUnderSlot, 0) << script;
  }
}

TEST(SearchMenu, ShowsItsOptionsAndMarksParameters) {
  // The mark takes the place of a blank before the number, so the option text stays in its
  // columns. The same key sets and clears it, and a click on the row marks like the key.
  SearchButton t(
      "expect 6 11 Select Option:\nexpect 11 15 4. Exit Menu\n"
      "key 3\nexpect 7 23 Set Search Parameters\nkey 1\nexpect 9 24 *1. Constellation\n"
      "key 1\nexpect 9 24  1. Constellation\nclick 300 90\nexpect 12 24 *4. Magnitude\nkey 6\nkey 4\n");
  t.click();
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
}

TEST(CustomisedSearch, StepsThroughTypeAndMagnitudeHitsAndPlotsTheChosenOne) {
  SearchCriteria galaxies;
  galaxies.mask = SearchCriteria::kType | SearchCriteria::kMagnitude;
  galaxies.type = "GALAXY";
  galaxies.magMin = 50;
  galaxies.magMax = 100;
  SearchButton probe("");
  const std::vector<std::string> hits = probe.firstHits(galaxies, 3);
  ASSERT_EQ(hits.size(), 3u);

  SearchButton t("key 3\nkey 2\nkey 4\nkey 5\n"
                 "expect 4 35 Max. Magnitude?\ntype 5\nkey Enter\ntype 10\nkey Enter\n"
                 "expect 4 35 Description?\ntype galaxy\nkey Enter\n"
                 "expect 12 13 Object Name " + hits[0] + "\ntype n\nkey Enter\n"
                 "expect 20 15 Next object?\ntype y\nkey Enter\n"
                 "expect 12 13 Object Name " + hits[1] + "\nkey Enter\n"
                 "expect 12 13 Object Name " + hits[2] + "\ntype y\nkey Enter\n");
  t.click();
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  const DeepRecord& plotted = t.program.catalogue.currentObject;
  EXPECT_EQ(plotted.OBJECT.trimmed(), hits[2]);
  const FinderChartCentre centre = finderChartCentre(plotted.RA, plotted.DEC);
  EXPECT_EQ(t.program.chart.chartRa, centre.chartRa);
  EXPECT_EQ(t.program.chart.chartDec, centre.chartDec);
  EXPECT_EQ(t.program.selection.kind, 1);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 1);
  EXPECT_FALSE(t.chartIntact()) << "the Search button drew the finder chart";
}

// A name given exactly (abbreviation, full name or genitive) wins over one
// that begins with the text, which wins over one that contains it.
TEST(CustomisedSearch, AConstellationTypedSearchesTheConstellationItNames) {
  const struct Case {
    const char* typed;
    const char* abbreviation;
    const char* fullName;
  } cases[] = {{"orio", "Ori", "Orion"}, {"leo", "Leo", "Leo"},          {"Tau", "Tau", "Taurus"},
               {"Sco", "Sco", "Scorpius"}, {"Ari", "Ari", "Aries"},      {"Tri", "Tri", "Triangulum"},
               {"CrA", "CrA", "Corona Australis"}, {"Cygni", "Cyg", "Cygnus"}};
  for (const Case& c : cases) {
    SearchCriteria constellation;
    constellation.mask = SearchCriteria::kConstellation;
    constellation.constellation = c.abbreviation;
    SearchButton probe("");
    const std::vector<std::string> hits = probe.firstHits(constellation, 1);
    ASSERT_EQ(hits.size(), 1u) << c.abbreviation;

    SearchButton t("key 3\nkey 1\nkey 5\nexpect 4 35 Constellation?\ntype " + std::string(c.typed) + "\nkey Enter\n" +
                   "expect 12 13 Object Name " + hits[0] + "\nexpect 17 13 Located in " + c.fullName +
                   "\ntype n\nkey Enter\ntype n\nkey Enter\nkey 4\n");
    t.click();
    EXPECT_EQ(t.failedChecks(), 0) << c.typed << "\n" << t.screen.report.str();
    EXPECT_TRUE(t.chartIntact()) << "page, prompts and menus all put back";
    EXPECT_EQ(t.program.requests.plotWithoutPrompt, 0);
  }
}

// M44's description is longer than the page's row: it goes on below, inside
// the window, and the chart comes back as it was.
TEST(CustomisedSearch, ALongDescriptionStaysInsideThePage) {
  SearchButton t("key 3\nkey 1\nkey 2\nkey 5\ntype Cnc\nkey Enter\ntype OPEN CLUSTER\nkey Enter\n"
                 "expect 12 13 Object Name M44\n"
                 "expect 18 13 Description as follows: Open cluster; also Beehive; also\n"
                 "expect 19 13 Praesepe Cluster\n"
                 "type n\nkey Enter\ntype n\nkey Enter\nkey 4\n");
  t.click();
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  EXPECT_TRUE(t.chartIntact());
}

TEST(CustomisedSearch, ACoordinateWindowAsksFourNumbers) {
  SearchCriteria window;
  window.mask = SearchCriteria::kCoordinates;
  window.raMin = 5;
  window.raMax = 6;
  window.decMin = -10;
  window.decMax = 10;
  SearchButton probe("");
  const std::vector<std::string> hits = probe.firstHits(window, 1);
  ASSERT_EQ(hits.size(), 1u);

  // The declination questions start again on row 4 after the two for right ascension. The x typed
  // at the second question counts as a no and leads back to the menu.
  SearchButton t("key 3\nkey 3\nkey 5\nexpect 4 35 Min. Right Ascension?\ntype 5\nkey Enter\n"
                 "expect 5 35 Max. Right Ascension?\ntype 6\nkey Enter\n"
                 "expect 4 35 Min. Declination?\ntype -10\nkey Enter\ntype 10\nkey Enter\n"
                 "expect 12 13 Object Name " + hits[0] + "\ntype n\nkey Enter\ntype x\nkey Enter\nkey 4\n");
  t.click();
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  EXPECT_TRUE(t.chartIntact());
}

TEST(CustomisedSearch, ASearchWithoutHitsShowsTheMenuAgain) {
  // The first answer is the lower limit, so 10 and then 5 make an empty range that no object can
  // meet.
  SearchButton t("key 3\nkey 4\nkey 5\ntype 10\nkey Enter\ntype 5\nkey Enter\nexpect 6 11 Select Option:\nkey 4\n");
  t.click();
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  EXPECT_TRUE(t.chartIntact());
}

TEST(CustomisedSearch, TheObjectLookupFromTheMenuHandsOffToTheChart) {
  SearchButton t("key 1\ntype m42\nkey Enter\ntype Y\nkey Enter\n");
  t.click();
  EXPECT_EQ(t.program.catalogue.currentObject.OBJECT.trimmed(), "M42");
  EXPECT_DOUBLE_EQ(t.program.chart.chartRaDrawn, 4.5);
  EXPECT_EQ(t.program.selection.kind, 1);
}

}  // namespace
}  // namespace noctavel
