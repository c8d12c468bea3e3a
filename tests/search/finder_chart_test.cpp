#include "search/finder_chart.h"

#include <gtest/gtest.h>

#include "chart/stereographic_projection.h"
#include "search/information_pages.h"
#include "search/search_fixture.h"

namespace noctavel {
namespace {

using testing::SearchProgram;

// The chart's right ascension is the nearest whole hour less 1.5 and is not brought back into 0 to
// 24: 0.3 gives -1.5. Declination is cut towards zero to tens of degrees, then grows by 15/90 of
// itself: 89.5 becomes 80, then 93.33.
TEST(FinderChartCentre, WholeHoursAndTensOfDegreesStretchedTowardsThePoles) {
  const struct {
    double ra, dec;
    double chartRa;
    float chartDec;
  } cases[] = {
      {5.5, 0.0, 4.5, 0.0f},      // halves go to the even hour
      {4.5, 9.99, 2.5, 0.0f},     {0.3, -5.0, -1.5, 0.0f},    {23.7, 25.0, 22.5, 20.0f + 20.0f / 90 * 15},
      {12.0, 89.5, 10.5, 93.333336f},  {6.0, -35.0, 4.5, -35.0f},  {6.0, -39.99, 4.5, -35.0f},
  };
  for (const auto& c : cases) {
    const FinderChartCentre centre = finderChartCentre(c.ra, c.dec);
    EXPECT_DOUBLE_EQ(centre.chartRa, c.chartRa) << c.ra;
    EXPECT_FLOAT_EQ(centre.chartDec, c.chartDec) << c.dec;
    EXPECT_EQ(centre.fieldRa, static_cast<double>(static_cast<float>(c.ra)));
    EXPECT_EQ(centre.fieldDec, static_cast<float>(c.dec));
  }
}

// The star page of Betelgeuse over a chart, as the star lookup leaves it.
struct StarQuestion : SearchProgram {
  explicit StarQuestion(const std::string& script) : SearchProgram(script) {
    drawChart(5.0, 0.0f);
    chartPixels = pixels();
    CatalogueDb& db = program.catalogue;
    const TableCursor stars = db.openTable("stardata.dbf", "Stars");
    db.setIndex(stars, "Hdcat");
    db.seekEqual(stars, {39801});
    db.retrieve(stars);
    db.closeAllTables();
    program.requests.plotWithoutPrompt = 1;
    program.selection.pageJustShown = 1;
    showStarWindowPage(windows(), pages(), "Betelgeuse");
  }
  void ask() { EXPECT_TRUE(runsToEnd([&] { askStarFinder(searchInputs()); })); }
  std::vector<std::uint8_t> chartPixels;
};

TEST(StarFinderQuestion, YesCentresTheChartsAndPointsAtTheStar) {
  // The answer is trimmed; the key left over keeps the script going for the
  // pointer read below.
  StarQuestion u("type  y\nkey Enter\nkey Space\n");
  u.ask();
  const StarsRecord& star = u.program.catalogue.currentStar;
  EXPECT_DOUBLE_EQ(u.program.chart.chartRa, 4.5);
  EXPECT_FLOAT_EQ(u.program.chart.chartDec, 0.0f);
  EXPECT_EQ(u.program.selection.kind, 2);
  EXPECT_EQ(u.program.requests.scopeRedrawRequest, 1);
  const PixelPoint expected = projectStereographic(star.RA, star.DEC, mainChartFrame(4.5, 0.0));
  PointerState pointer;
  u.screen.screen.mousePoll(pointer);
  EXPECT_EQ(pointer.x, expected.x);
  EXPECT_EQ(pointer.y, expected.y);
}

TEST(StarFinderQuestion, NoRemovesThePageAndDrawsNothing) {
  StarQuestion t("type N\nkey Enter\n");
  t.ask();
  EXPECT_TRUE(t.pixels() == t.chartPixels);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 0);
  EXPECT_EQ(t.program.selection.kind, 0);
  EXPECT_EQ(t.program.selection.pageJustShown, 0);
  EXPECT_EQ(t.program.window.saveUnderSlot, 3) << "the search menu's capture goes back too";
}

TEST(StarFinderQuestion, AnyOtherAnswerLeavesEverythingAsItWas) {
  StarQuestion t("type x\nkey Enter\n");
  const ChartView before = t.program.chart;
  t.ask();
  EXPECT_EQ(t.program.chart.chartRa, before.chartRa);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 1);
  EXPECT_EQ(t.program.requests.scopeRedrawRequest, 0);
  EXPECT_EQ(t.rowText(11, 15), "Betelgeuse") << "the page stays";
}

}  // namespace
}  // namespace noctavel
