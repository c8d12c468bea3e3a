// The forward mappings of the charts and panels, panel mirroring and the
// field-circle test.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "chart/field_panel.h"
#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"
#include "common/errors.h"

namespace noctavel {
namespace {

// One star on one chart: chartRa and chartDec place the frame's reference point, ra and dec the
// star. Right ascension is in hours, declination in degrees, and name becomes the suffix of the
// generated test's name.
struct StereographicCase {
  const char* name;
  double chartRa;
  float chartDec;
  double ra;
  double dec;
  PixelPoint expected;
};

class MainChartStereographic : public testing::TestWithParam<StereographicCase> {};

TEST_P(MainChartStereographic, DrawsStarAt) {
  const StereographicCase& c = GetParam();
  // Exact equality on whole pixels, so the rounding of half pixels is part of what is checked.
  EXPECT_EQ(projectStereographic(c.ra, c.dec, mainChartFrame(c.chartRa, c.chartDec)), c.expected);
}

// The reference point's row 171.5 rounds to the even 172; half a degree south
// is 5.6 pixels lower, rounded to 6, and 177.5 again goes to the even 178.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MainChartStereographic,
    testing::Values(StereographicCase{"ReferencePoint", 5.0, 0.0f, 5.0, 0.0, {350, 172}},
                    StereographicCase{"HalfDegreeSouth", 5.0, 0.0f, 5.0, -0.5, {350, 178}},
                    StereographicCase{"ReferencePointAt40", 13.25, 40.0f, 13.25, 40.0, {350, 172}},
                    StereographicCase{"HalfDegreeSouthAt40", 13.25, 40.0f, 13.25, 39.5, {350, 178}}),
    [](const testing::TestParamInfo<StereographicCase>& info) { return std::string(info.param.name); });

TEST(StereographicProjection, EastIsLeftAndNorthIsUp) {
  const StereographicFrame frame = mainChartFrame(5.0, 20.0);
  // 0.1 h is 1.5 degrees east. At 11.2 pixels per degree, narrowed by the cosine of 20 degrees,
  // the star moves about 16 pixels left of 350.
  EXPECT_LT(projectStereographic(5.1, 20.0, frame).x, 350);
  // 0.1 degree north is about 1.1 pixels up from 171.5, so the row rounds to 170. A smaller step
  // might still round to 172 and prove nothing.
  EXPECT_LT(projectStereographic(5.0, 20.1, frame).y, 172);
}

TEST(StereographicProjection, ExactVariantKeepsTheOriginUnrounded) {
  // The same point that projectStereographic puts on row 172 must keep its 171.5 here, because
  // callers compare fractions of a pixel.
  const ExactPixel p = projectStereographicExact(5.0, 0.0, mainChartFrame(5.0, 0.0));
  EXPECT_FLOAT_EQ(p.x, 350.0f);
  EXPECT_FLOAT_EQ(p.y, 171.5f);
}

TEST(StereographicProjection, FarSideOfTheSphereLandsOffScreen) {
  // 17 h, -20 is exactly opposite 5 h, +20, the one point a stereographic projection sends to
  // infinity. The result must still be an integer pixel outside the 640 x 480 screen, not one that
  // wraps back onto the chart.
  const PixelPoint p = projectStereographic(17.0, -20.0, mainChartFrame(5.0, 20.0));
  EXPECT_TRUE(p.x < 0 || p.x > 640 || p.y < 0 || p.y > 480);
}

struct BadFieldCase {
  float field;
  int code;
};

class UnusableField : public testing::TestWithParam<BadFieldCase> {};

// A field of view that cannot give a scale must be refused by both view forms, and with the error
// code that belongs to the kind of bad value.
TEST_P(UnusableField, IsARuntimeError) {
  const BadFieldCase& c = GetParam();
  auto expectCode = [&](auto build) {
    try {
      build();
      // ADD_FAILURE records the failure without leaving the function, so the second view form is
      // still tried when the first one accepts the field.
      ADD_FAILURE() << "field " << c.field << " accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), c.code);
    }
  };
  expectCode([&] { makeFieldView(ViewForm::Stereographic, 5.0, 10.0, c.field, {500, 100}); });
  expectCode([&] { makeFieldView(ViewForm::Polar, 5.0, 80.0, c.field, {500, 300}); });
}

// Zero has a code of its own. The other three share one, and NaN needs separate attention because
// every ordered comparison with it is false, so a test such as field <= 0 would let it through.
INSTANTIATE_TEST_SUITE_P(Fields, UnusableField,
                         testing::Values(BadFieldCase{0.0f, ErrorCode::kDivisionByZero},
                                         BadFieldCase{-5.0f, ErrorCode::kIllegalFunctionCall},
                                         BadFieldCase{std::numeric_limits<float>::quiet_NaN(),
                                                      ErrorCode::kIllegalFunctionCall},
                                         BadFieldCase{std::numeric_limits<float>::infinity(),
                                                      ErrorCode::kIllegalFunctionCall}));

struct PolarCentreCase {
  double ra;
  double dec;
};

class PolarChartCentre : public testing::TestWithParam<PolarCentreCase> {};

TEST_P(PolarChartCentre, LandsOnTheChartCentre) {
  const PolarCentreCase& c = GetParam();
  // The position and the chart centre are the same pair of values, so the offset from the centre
  // must vanish and leave the bare centre pixel, at either pole and at any of the listed hours.
  EXPECT_EQ(projectPolarChart(c.ra, c.dec, c.ra, c.dec), (PixelPoint{175, 162}));
}

INSTANTIATE_TEST_SUITE_P(Charts, PolarChartCentre,
                         testing::Values(PolarCentreCase{0.0, 80.0}, PolarCentreCase{5.0, 85.0},
                                         PolarCentreCase{13.5, -80.0}, PolarCentreCase{22.0, -88.0}));

// The two charts are mirror images about column 175, which is why the columns add up to 350: the
// poles, for example, lie at 282 and 68 for charts at 0 h. Rows are not mirrored.
TEST(PolarChart, NorthernChartMirrorsTheSouthernOne) {
  const PolarChartFrame north = makePolarChartFrame(3.0, 80.0);
  const PolarChartFrame south = makePolarChartFrame(3.0, -80.0);
  // The hours are spread round the whole circle, so a sign error that affects only one side of the
  // pole shows up.
  for (double ra : {0.0, 2.5, 7.0, 15.0, 23.0}) {
    const PixelPoint n = projectPolarChart(ra, 78.0, north);
    const PixelPoint s = projectPolarChart(ra, -78.0, south);
    EXPECT_EQ(n.x, 350 - s.x) << ra;
    EXPECT_EQ(n.y, s.y) << ra;
  }
}

TEST(PolarChart, PoleLiesTenPointSevenPixelsPerDegreeFromTheCentre) {
  // A chart at declination 80 has the pole 10 degrees from its centre: 175 + 10 * 10.7 = 282.
  const ExactPixel pole = polarChartPole(makePolarChartFrame(0.0, 80.0));
  EXPECT_FLOAT_EQ(pole.x, 282.0f);  // 10 degrees right of the centre: 0 h points left
  EXPECT_FLOAT_EQ(pole.y, 162.0f);
}

// One click point in one panel. Both orientation texts are given every time, and code decides
// which of them applies; the other must have no effect.
struct OrientCase {
  const char* name;
  PanelCode code;
  PixelPoint point;
  const char* finder;
  const char* main;
  PixelPoint expected;
};

class OrientFieldPoint : public testing::TestWithParam<OrientCase> {};

TEST_P(OrientFieldPoint, Mirrors) {
  const OrientCase& c = GetParam();
  EXPECT_EQ(orientFieldPoint(c.code, c.point, c.finder, c.main), c.expected);
}

// An r mirrors x and an i mirrors y about the panel's centre, (500, 100) or (500, 300). For the
// finder, (410, 20) becomes 1000 - 410 = 590 and 200 - 20 = 180; for the polar main scope, row 320
// becomes 600 - 320 = 280.
INSTANTIATE_TEST_SUITE_P(
    Texts, OrientFieldPoint,
    testing::Values(OrientCase{"ReversedAndInverted", PanelCode::Finder, {410, 20}, "ri", "", {590, 180}},
                    OrientCase{"ReversedOnly", PanelCode::Finder, {410, 20}, "r", "", {590, 20}},
                    OrientCase{"UpperCaseReverses", PanelCode::Finder, {410, 20}, "R", "", {590, 20}},
                    OrientCase{"UpperCaseBoth", PanelCode::Finder, {410, 20}, "IR", "", {590, 180}},
                    OrientCase{"UpperCaseMainScope", PanelCode::MainPolar, {505, 320}, "", "I", {505, 280}},
                    OrientCase{"LettersAnywhere", PanelCode::Finder, {410, 20}, "x i-r", "", {590, 180}},
                    OrientCase{"FinderIgnoresMainText", PanelCode::Finder, {410, 20}, "", "ri", {410, 20}},
                    OrientCase{"MainScopeBeforeItsShift", PanelCode::MainStereographic, {505, 120}, "", "ri",
                               {495, 80}},
                    OrientCase{"MainScopePolarInverts", PanelCode::MainPolar, {505, 320}, "ri", "i", {505, 280}},
                    OrientCase{"CentreStaysPut", PanelCode::MainPolar, {500, 300}, "", "ri", {500, 300}}),
    [](const testing::TestParamInfo<OrientCase>& info) { return std::string(info.param.name); });

struct CircleCase {
  PixelPoint point;
  PixelPoint centre;
  bool outside;
};

class FieldCircle : public testing::TestWithParam<CircleCase> {};

TEST_P(FieldCircle, LimitCountsAsInside) {
  const CircleCase& c = GetParam();
  // The bound is on the squared distance, and 9000 itself is still inside. Straight down, 94
  // pixels give 8836, inside, and 95 give 9025, outside.
  EXPECT_EQ(outsideFieldCircle(c.point.x, c.point.y, c.centre.x, c.centre.y), c.outside);
}

// In the last case the difference is close to 1e9 and its square close to 1e18, too large for a
// 32-bit int. The point must count as outside and not come back inside through overflow.
INSTANTIATE_TEST_SUITE_P(Points, FieldCircle,
                         testing::Values(CircleCase{{590, 130}, {500, 100}, false},  // 90^2 + 30^2 = 9000
                                         CircleCase{{591, 130}, {500, 100}, true},
                                         CircleCase{{500, 194}, {500, 100}, false},
                                         CircleCase{{500, 195}, {500, 100}, true},
                                         CircleCase{{410, 330}, {500, 300}, false},
                                         CircleCase{{1000000000, 100}, {500, 100}, true}));

TEST(FieldPanel, TakesItsOrientationAndCircleFromItsCode) {
  // The two texts differ, so a panel that took the wrong scope's text would be noticed.
  const FieldPanel finder = makeFieldPanel(PanelCode::Finder, 5.0f, "r", "i");
  const FieldPanel main = makeFieldPanel(PanelCode::MainStereographic, 1.0f, "r", "i");
  const FieldPanel polar = makeFieldPanel(PanelCode::MainPolar, 1.0f, "r", "i");
  EXPECT_EQ(finder.orientation, "r");
  EXPECT_EQ(main.orientation, "i");
  EXPECT_EQ(main.circleCentre, (PixelPoint{500, 100}));  // tested before the 200-pixel shift
  EXPECT_EQ(polar.circleCentre, (PixelPoint{500, 300}));
}

}  // namespace
}  // namespace noctavel
