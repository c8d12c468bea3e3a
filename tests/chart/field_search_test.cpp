// Placing the telescope panels' projections, and the east-edge search that
// ends every right-ascension walk.

#include <gtest/gtest.h>

#include <cmath>

#include "chart/east_edge_search.h"
#include "chart/field_search.h"
#include "common/errors.h"

namespace noctavel {
namespace {

// Counts the passes the way the busy glyph sees them.
struct SpinnerCount {
  int calls = 0;
  SearchSpinner callback() {
    return [this] { ++calls; };
  }
};

TEST(FinderSearch, FiveDegreeFieldAtThirtyEndsInsideItsWindowAfterSeveralHundredPasses) {
  SpinnerCount spinner;
  const FieldReference r = searchFieldReference(5.0, 30.0, 5.0f, ScopePanel::Finder, spinner.callback());
  EXPECT_GE(r.passes, 200);
  EXPECT_LT(r.passes, 1000);
  EXPECT_EQ(spinner.calls, r.passes);
  EXPECT_FALSE(r.passLimitReached);
  EXPECT_GE(r.lastPixel.x, 498);
  EXPECT_LE(r.lastPixel.x, 503);
  EXPECT_GE(r.lastPixel.y, 98);
  EXPECT_LE(r.lastPixel.y, 102);
}

TEST(FinderSearch, DrawsWithTheFrameOfItsLastPass) {
  const FieldReference r = searchFieldReference(5.0, 30.0, 5.0f, ScopePanel::Finder, {});
  EXPECT_EQ(projectStereographic(5.0, 30.0, r.frame), r.lastPixel);
  // A star one degree north of the field centre: 38.4 pixels per degree.
  EXPECT_NEAR(projectStereographic(5.0, 31.0, r.frame).y, r.lastPixel.y - 38, 1);
}

TEST(FinderSearch, WalkStartComesBackBelow24Hours) {
  // The initial reference 0.333 h west of 0.25 h wraps to 23.917 h; the
  // search moves it east past 24 h again.
  const FieldReference r = searchFieldReference(0.25, 0.0, 5.0f, ScopePanel::Finder, {});
  ASSERT_GT(r.refRa, 24.0);
  EXPECT_DOUBLE_EQ(r.walkStartRa, r.refRa - 24.0);
}

TEST(FinderSearch, StopsAtItsPassLimitWhenOneStepJumpsTheWindow) {
  // A 0.1-degree field at the equator: one 0.01 h step moves the field
  // centre some 290 pixels.
  SpinnerCount spinner;
  const FieldReference r = searchFieldReference(5.3, 0.0, 0.1f, ScopePanel::Finder, spinner.callback());
  EXPECT_TRUE(r.passLimitReached);
  EXPECT_EQ(r.passes, kFinderSearchPassLimit);
  EXPECT_EQ(spinner.calls, kFinderSearchPassLimit);
  EXPECT_EQ(projectStereographic(5.3, 0.0, r.frame), r.lastPixel);
}

TEST(FinderSearch, UnusableFieldIsARuntimeError) {
  EXPECT_THROW(searchFieldReference(5.0, 30.0, 0.0f, ScopePanel::Finder, {}), RuntimeError);
  EXPECT_THROW(searchPolarFieldReference(5.0, 80.0, -1.0f, ScopePanel::Finder, {}), RuntimeError);
}

struct MainScopeCase {
  double fieldDec;
  PixelPoint panelPixel;  // before the 200-pixel shift
};

class MainScopeSearch : public testing::TestWithParam<MainScopeCase> {};

// One pass leaves the field centre near (590 - 96 cos(dec), 105).
TEST_P(MainScopeSearch, MakesOnePass) {
  const MainScopeCase& c = GetParam();
  SpinnerCount spinner;
  const FieldReference r = searchFieldReference(5.0, c.fieldDec, 1.0f, ScopePanel::MainScope, spinner.callback());
  EXPECT_EQ(r.passes, 1);
  EXPECT_EQ(spinner.calls, 1);
  EXPECT_NEAR(r.lastPixel.x, c.panelPixel.x, 1);
  EXPECT_NEAR(r.lastPixel.y, c.panelPixel.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Declinations, MainScopeSearch,
                         testing::Values(MainScopeCase{0.0, {494, 105}},
                                         MainScopeCase{45.0, {522, 105}},  // drawn at about (522, 305)
                                         MainScopeCase{75.0, {565, 105}}));

struct PolarSearchCase {
  ScopePanel panel;
  double fieldDec;
  float field;
  float decStep;  // 0.1 / N for the finder, 0.01 / N for the main scope
  int spinnerCalls;
};

class PolarSearch : public testing::TestWithParam<PolarSearchCase> {};

TEST_P(PolarSearch, DeclinationMovesAtMostOneStep) {
  const PolarSearchCase& c = GetParam();
  SpinnerCount spinner;
  const PolarFieldReference r = searchPolarFieldReference(3.0, c.fieldDec, c.field, c.panel, spinner.callback());
  EXPECT_LE(std::fabs(r.refDec - c.fieldDec), c.decStep / std::fabs(c.fieldDec) + 1e-5);  // + rounding at 80
  EXPECT_EQ(spinner.calls, c.spinnerCalls);
}

INSTANTIATE_TEST_SUITE_P(Panels, PolarSearch,
                         testing::Values(PolarSearchCase{ScopePanel::Finder, 80.0, 5.0f, 0.1f, 1},
                                         PolarSearchCase{ScopePanel::MainScope, 80.0, 1.0f, 0.01f, 0},
                                         PolarSearchCase{ScopePanel::Finder, -85.0, 10.0f, 0.1f, 1},
                                         PolarSearchCase{ScopePanel::MainScope, -77.0, 0.5f, 0.01f, 0}));

struct MainEdgeCase {
  float chartDec;
  int steps;
  double ra;
};

class MainChartEastEdge : public testing::TestWithParam<MainEdgeCase> {};

TEST_P(MainChartEastEdge, StopsAfterItsSteps) {
  const MainEdgeCase& c = GetParam();
  const EastEdge e =
      searchEastEdge(mainChartFrame(5.0, c.chartDec), {0, 0}, 5.0, c.chartDec, kMainChartEastEdge, c.chartDec);
  EXPECT_EQ(e.steps, c.steps);
  EXPECT_NEAR(e.ra, c.ra, 1e-5);
  EXPECT_FALSE(e.fullCircle);
}

INSTANTIATE_TEST_SUITE_P(Charts, MainChartEastEdge,
                         testing::Values(MainEdgeCase{0.0f, 21, 7.1}, MainEdgeCase{60.0f, 46, 9.6}));

TEST(EastEdge, EquatorialChartHuntsItsTopEdge) {
  const EastEdge e = searchEastEdge(mainChartFrame(5.0, 0.0), {0, 0}, 5.0, 0.0, kMainChartEastEdge, 0.0);
  EXPECT_NEAR(e.dec, 14.0f, 1e-4f);
}

TEST(EastEdge, TelescopePanelShowsTheSpinnerEachStep) {
  const FieldReference r = searchFieldReference(5.0, 30.0, 5.0f, ScopePanel::Finder, {});
  SpinnerCount spinner;
  const EastEdge e = searchEastEdge(r.frame, r.lastPixel, r.walkStartRa, r.refDec, kTelescopePanelEastEdge, 30.0,
                                    spinner.callback());
  EXPECT_EQ(spinner.calls, e.steps);
  EXPECT_GT(e.ra, r.walkStartRa);
  EXPECT_LT(e.ra, r.walkStartRa + 1.0);  // a 5-degree field spans well under an hour
}

TEST(EastEdge, AreaThatNeverEndsStopsAfterOneFullCircle) {
  // Every position lands right of the edge: the walk must cover the sky once.
  const StereographicFrame frame = makeStereographicFrame(5.0, 0.0, 30.0f, 350.0f, 1e7f, 171.5f);
  const EastEdge e = searchEastEdge(frame, {0, 0}, 5.0, 0.0, kMainChartEastEdge, 0.0);
  EXPECT_TRUE(e.fullCircle);
  EXPECT_DOUBLE_EQ(e.ra, 29.0);
  EXPECT_EQ(e.steps, 240);
}

TEST(EastEdge, PoleAdjacentChartsEnd) {
  for (float dec : {75.0f, 89.5f, 90.0f, -75.0f, -90.0f}) {
    const EastEdge e = searchEastEdge(mainChartFrame(5.0, dec), {0, 0}, 5.0, dec, kMainChartEastEdge, dec);
    EXPECT_LE(e.ra, 29.0) << dec;
    EXPECT_LE(e.steps, 241) << dec;
  }
}

}  // namespace
}  // namespace noctavel
