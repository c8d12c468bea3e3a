#include "chart/main_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

using testing::TestProgram;

// The main chart drawn from the real catalogue of the build.
struct RealChart : TestProgram {
  RealChart(double ra, float dec, const std::string& script = "") : TestProgram(script, NOCTAVEL_TEST_DATA_DIR) {
    for (int k = 1; k <= 7; ++k) program.deepTypeToggle[k] = static_cast<std::int16_t>(k);
    loadSymbolImages(program);
    loadScopeSetup(dir / "scopes.sav", program.scopes);
    program.chart.chartRa = ra;
    program.chart.chartDec = dec;
  }

  // The plotted-table entry of a star, or nullptr.
  const std::array<std::int32_t, 3>* plotted(std::int32_t hd) const {
    for (int n = 1; n <= PlottedStarTable::kEntries; ++n) {
      if (program.mainChartStars.entries[n][0] == hd) return &program.mainChartStars.entries[n];
    }
    return nullptr;
  }

  StarsRecord star(std::int32_t hd) {
    CatalogueDb& db = program.catalogue;
    const TableCursor stars = db.openTable("stardata.dbf", "Stars");
    db.setIndex(stars, "Hdcat");
    db.seekEqual(stars, {hd});
    db.retrieve(stars);
    db.closeTable(stars);
    return db.currentStar;
  }
};

TEST(MainChart, OrionsBrightStarsStandAtTheirProjectedPixelsInTheirColours) {
  RealChart t(5.0, 0.0f);
  plotMainChart(t.program);
  const StereographicFrame frame = mainChartFrame(5.0, 0.0);
  struct Case {
    const char* name;
    std::int32_t hd;
    int colour;
  } stars[] = {{"Betelgeuse", 39801, 4}, {"Rigel", 34085, 10}, {"Alnitak", 37742, 10},
               {"Alnilam", 37128, 10},   {"Mintaka", 36486, 10}};
  for (const Case& c : stars) {
    const StarsRecord star = t.star(c.hd);
    const PixelPoint expected = projectStereographic(star.RA, star.DEC, frame);
    const auto* entry = t.plotted(c.hd);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ((*entry)[1], expected.x) << c.name;
    EXPECT_EQ((*entry)[2], expected.y) << c.name;
    EXPECT_EQ(t.screen.screen.pixel(expected.x, expected.y), c.colour) << c.name;
  }
  const auto* rigel = t.plotted(34085);
  EXPECT_EQ(t.screen.screen.pixel((*rigel)[1] + 5, (*rigel)[2]), 10) << "Rigel at 0.1 mag is a disc of radius 5";
  EXPECT_EQ(t.screen.screen.pixel(0, 9), 11) << "chart frame";
  EXPECT_EQ(t.screen.screen.pixel(350, 333), 11);
  EXPECT_EQ(t.screen.screen.palette()[10], t.screen.screen.palette()[9]) << "index 10 shows as light blue";
  EXPECT_GT(t.program.gridDots.count, 100);
  EXPECT_EQ(t.screen.textAt(56, 72, 6), "\xBA" "Exit" "\xBA");
}

TEST(MainChart, AChartAcrossZeroHoursWrapsTheWalk) {
  RealChart t(23.0, 10.0f);
  plotMainChart(t.program);
  EXPECT_DOUBLE_EQ(t.program.chart.chartRa, 0.0);
  EXPECT_DOUBLE_EQ(t.program.chart.chartRaDrawn, 23.0);
  bool before = false, after = false;
  for (int n = 1; n < t.program.mainChartStars.count; ++n) {
    const StarsRecord star = t.star(t.program.mainChartStars.entries[n][0]);
    before |= star.RA > 23.0;
    after |= star.RA < 1.0;
  }
  EXPECT_TRUE(before && after);
  EXPECT_NE(t.screen.screen.textGrid().rowText(43).find(" 0h0\""), std::string::npos)
      << "the 0h line is labelled below the chart";
  EXPECT_NE(t.screen.screen.textGrid().rowText(43).find(" 23h30\""), std::string::npos);
}

TEST(MainChart, PolarChartWalksFromThePoleAndKeepsItsGridOffThePole) {
  RealChart t(0.0, 80.0f);
  plotPolarMainChart(t.program);
  EXPECT_GT(t.program.mainChartStars.count, 200);
  EXPECT_NE(t.plotted(8890), nullptr) << "Polaris";
  const ExactPixel pole = polarChartPole(makePolarChartFrame(0.0, 80.0));
  for (int k = 1; k <= t.program.gridDots.count; ++k) {
    const auto& dot = t.program.gridDots.dots[k];
    const double degreesFromPole = std::hypot(dot[0] - pole.x, dot[1] - pole.y) / 10.7;
    EXPECT_GT(degreesFromPole, 4.8) << k;
    EXPECT_LT(degreesFromPole, 35.2) << k;
  }
}

TEST(Identify, AClickOnAStarNamesItAndAClickOnNothingSaysSo) {
  RealChart t(5.0, 0.0f);
  plotMainChart(t.program);
  std::int32_t shown = 0;
  t.program.activities.showStarPage = [&](Program&, std::int32_t hd) { shown = hd; };
  const auto* betelgeuse = t.plotted(39801);
  identify(t.program, (*betelgeuse)[1] + 2, (*betelgeuse)[2] - 2);
  EXPECT_EQ(shown, 39801);
  EXPECT_EQ(t.program.catalogue.currentStarName.NAME.trimmed(), "Betelgeuse");
  EXPECT_EQ(t.program.shell.pageJustShown, 1);

  identify(t.program, 340, 320);
  EXPECT_EQ(t.screen.textAt(48, 4, 20), "  No object selected");
}

TEST(RightClick, CentresTheTelescopeFieldOnTheClickedSky) {
  RealChart t(5.0, 0.0f);
  plotMainChart(t.program);
  const auto* betelgeuse = t.plotted(39801);
  rightClick(t.program, (*betelgeuse)[1], (*betelgeuse)[2]);
  EXPECT_NEAR(t.program.chart.fieldRa, 5.92, 0.01);
  EXPECT_NEAR(t.program.chart.fieldDec, 7.41, 0.1);
}

}  // namespace
}  // namespace noctavel
