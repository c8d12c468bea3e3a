// The east-edge search that ends every right-ascension walk of the main
// chart.

#include <gtest/gtest.h>

#include <cmath>

#include "chart/east_edge_search.h"

namespace noctavel {
namespace {

struct MainEdgeCase {
  float chartDec;
  int steps;
  double ra;
};

class MainChartEastEdge : public testing::TestWithParam<MainEdgeCase> {};

TEST_P(MainChartEastEdge, StopsAfterItsSteps) {
  const MainEdgeCase& c = GetParam();
  const EastEdge e = searchEastEdge(mainChartFrame(5.0, c.chartDec), 5.0, c.chartDec);
  EXPECT_EQ(e.steps, c.steps);
  EXPECT_NEAR(e.ra, c.ra, 1e-5);
  EXPECT_FALSE(e.fullCircle);
}

INSTANTIATE_TEST_SUITE_P(Charts, MainChartEastEdge,
                         testing::Values(MainEdgeCase{0.0f, 21, 7.1}, MainEdgeCase{60.0f, 46, 9.6}));

TEST(EastEdge, EquatorialChartHuntsItsTopEdge) {
  const EastEdge e = searchEastEdge(mainChartFrame(5.0, 0.0), 5.0, 0.0);
  EXPECT_NEAR(e.dec, 14.0f, 1e-4f);
}

TEST(EastEdge, AreaThatNeverEndsStopsAfterOneFullCircle) {
  // Every position lands right of the edge: the walk must cover the sky once.
  const StereographicFrame frame = makeStereographicFrame(5.0, 0.0, 30.0f, 350.0f, 1e7f, 171.5f);
  const EastEdge e = searchEastEdge(frame, 5.0, 0.0);
  EXPECT_TRUE(e.fullCircle);
  EXPECT_DOUBLE_EQ(e.ra, 29.0);
  EXPECT_EQ(e.steps, 240);
}

TEST(EastEdge, PoleAdjacentChartsEnd) {
  for (float dec : {75.0f, 89.5f, 90.0f, -75.0f, -90.0f}) {
    const EastEdge e = searchEastEdge(mainChartFrame(5.0, dec), 5.0, dec);
    EXPECT_LE(e.ra, 29.0) << dec;
    EXPECT_LE(e.steps, 241) << dec;
  }
}

}  // namespace
}  // namespace noctavel
