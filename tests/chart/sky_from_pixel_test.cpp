// From a right click on the main chart to the sky position under it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "chart/polar_projection.h"
#include "chart/sky_from_pixel.h"
#include "chart/stereographic_projection.h"

namespace noctavel {
namespace {

ChartView polarChart(double ra, float dec) {
  ChartView view;
  view.chartRa = ra;
  view.chartDec = dec;
  return view;
}

struct PolarClickCase {
  const char* name;
  double chartRa;
  float chartDec;
  float x, y;
  float ra, dec;
};

class PolarChartClick : public testing::TestWithParam<PolarClickCase> {};

TEST_P(PolarChartClick, GivesThePositionUnderThePixel) {
  const PolarClickCase& c = GetParam();
  const SkyPoint p = skyFromPolarChartPixel(c.x, c.y, polarChart(c.chartRa, c.chartDec));
  EXPECT_NEAR(p.ra, c.ra, 1e-4f);
  EXPECT_NEAR(p.dec, c.dec, 1e-4f);
}

// Chart 0 h, +80: pole at (282, 162); chart 0 h, -80: pole at (68, 162).
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PolarChartClick,
    testing::Values(PolarClickCase{"NorthCentre", 0.0, 80.0f, 175.0f, 162.0f, 0.0f, 80.0f},
                    PolarClickCase{"NorthOneDegreeOut", 0.0, 80.0f, 164.3f, 162.0f, 0.0f, 79.0f},
                    PolarClickCase{"SouthCentre", 0.0, -80.0f, 175.0f, 162.0f, 0.0f, -80.0f},
                    PolarClickCase{"SouthOneDegreeOut", 0.0, -80.0f, 185.7f, 162.0f, 0.0f, -79.0f},
                    PolarClickCase{"NorthPolePixel", 0.0, 80.0f, 282.0f, 162.0f, 0.0f, 90.0f},
                    PolarClickCase{"NorthColumnAbovePole", 0.0, 80.0f, 282.0f, 108.5f, 6.0f, 85.0f},
                    PolarClickCase{"NorthColumnBelowPole", 0.0, 80.0f, 282.0f, 215.5f, 18.0f, 85.0f},
                    PolarClickCase{"NorthRowBeyondPole", 0.0, 80.0f, 303.4f, 162.0f, 12.0f, 88.0f},
                    PolarClickCase{"SouthColumnAbovePole", 0.0, -80.0f, 68.0f, 108.5f, 6.0f, -85.0f},
                    PolarClickCase{"SouthColumnBelowPole", 0.0, -80.0f, 68.0f, 215.5f, 18.0f, -85.0f},
                    PolarClickCase{"SouthRowBeyondPole", 0.0, -80.0f, 46.6f, 162.0f, 12.0f, -88.0f}),
    [](const testing::TestParamInfo<PolarClickCase>& info) { return std::string(info.param.name); });

TEST(PolarChartClick, InvertsTheChartProjectionInEveryQuadrant) {
  for (float chartDec : {80.0f, -80.0f}) {
    const ChartView view = polarChart(3.0, chartDec);
    const float sign = chartDec > 0 ? 1.0f : -1.0f;
    for (float ra : {0.5f, 3.0f, 5.5f, 8.0f, 11.5f, 14.0f, 17.0f, 20.0f, 23.5f}) {
      const PixelPoint p = projectPolarChart(ra, 82.0f * sign, view.chartRa, view.chartDec);
      const SkyPoint back = skyFromPolarChartPixel(static_cast<float>(p.x), static_cast<float>(p.y), view);
      EXPECT_NEAR(back.ra, ra, 0.05f) << chartDec << " " << ra;  // 1 pixel at 86 pixels from the pole
      EXPECT_NEAR(back.dec, 82.0f * sign, 0.1f) << chartDec << " " << ra;
    }
  }
}

// A small sky and the main chart drawn from it the way the plotter records
// its stars: pixels of the frame at chartRa, x > 0 and 9 <= y <= 334.
class ChartClick : public testing::Test {
protected:
  ChartClick() {
    view.chartRa = 6.0;
    view.chartRaDrawn = 6.0;
    view.chartDec = 10.0f;
  }

  int plot(std::int32_t hd, double ra, double dec) {
    sky[hd] = {ra, dec};
    const PixelPoint p = projectStereographic(ra, dec, mainChartFrame(view.chartRa, view.chartDec));
    table.entries[static_cast<size_t>(next)] = {hd, p.x, p.y};
    table.count = static_cast<std::int16_t>(next + 1);
    return next++;
  }

  ChartPixelSky click(int x, int y) {
    return skyFromChartPixel(x, y, view, table, lookup);
  }

  // Where the click's answer is drawn, before rounding.
  ExactPixel drawnAt(const ChartPixelSky& r) const {
    return projectStereographicExact(r.position.ra, r.position.dec, mainChartFrame(view.chartRaDrawn, view.chartDec));
  }

  ChartView view;
  PlottedStarTable table;
  std::map<std::int32_t, std::pair<double, double>> sky;
  std::vector<std::int32_t> looked;
  int next = 1;
  StarPositionLookup lookup = [this](std::int32_t hd) -> std::optional<std::pair<double, double>> {
    looked.push_back(hd);
    const auto it = sky.find(hd);
    if (it == sky.end()) return std::nullopt;
    return it->second;
  };
};

TEST_F(ChartClick, OnAStarGivesThatStar) {
  plot(101, 7.0, 12.0);
  const int entry = plot(102, 6.5, 5.0);
  const PixelPoint p = {table.entries[static_cast<size_t>(entry)][1], table.entries[static_cast<size_t>(entry)][2]};
  for (auto [dx, dy] : {std::pair{0, 0}, {2, -2}, {-2, 1}}) {
    const ChartPixelSky r = click(p.x + dx, p.y + dy);
    EXPECT_EQ(r.seedEntry, entry);
    EXPECT_FLOAT_EQ(r.position.ra, 6.5f);
    EXPECT_FLOAT_EQ(r.position.dec, 5.0f);
  }
}

struct ClickCase {
  float chartDec;
  int x, y;
};

class ChartClickBetweenStars : public ChartClick, public testing::WithParamInterface<ClickCase> {};

// Off the stars the answer is the position the chart draws at the clicked
// pixel itself, checked against the independent stepping of a point in
// the forward mapping below.
TEST_P(ChartClickBetweenStars, GivesThePositionDrawnAtThePixel) {
  const ClickCase& c = GetParam();
  view.chartDec = c.chartDec;
  plot(201, 7.0, c.chartDec + 2.0);
  plot(202, 6.5, c.chartDec - 5.0);
  const ChartPixelSky r = click(c.x, c.y);
  EXPECT_EQ(r.seedEntry, 0);
  const ExactPixel at = drawnAt(r);
  EXPECT_NEAR(at.x, c.x, 0.01f);
  EXPECT_NEAR(at.y, c.y, 0.01f);
  EXPECT_GE(r.position.ra, 0.0f);
  EXPECT_LT(r.position.ra, 24.0f);
}

// Clicks on every side of the stars, the chart's corners included, at
// declinations up to the polar chart's limit in both hemispheres.
INSTANTIATE_TEST_SUITE_P(Clicks, ChartClickBetweenStars,
                         testing::Values(ClickCase{10.0f, 200, 150}, ClickCase{10.0f, 5, 12},
                                         ClickCase{10.0f, 345, 12}, ClickCase{10.0f, 5, 330},
                                         ClickCase{10.0f, 345, 330}, ClickCase{10.0f, 120, 300},
                                         ClickCase{75.0f, 349, 10}, ClickCase{75.0f, 5, 12},
                                         ClickCase{-75.0f, 5, 330}, ClickCase{-40.0f, 175, 171}));

TEST_F(ChartClick, TheFirstOfTwoStarsUnderTheClickWins) {
  const int first = plot(301, 7.0, 12.0);
  const int second = plot(302, 7.0, 11.97);  // a pixel below the first
  const auto& e = table.entries[static_cast<size_t>(second)];
  EXPECT_EQ(click(e[1], e[2]).seedEntry, first);
}

TEST_F(ChartClick, AStarThreePixelsAwayIsNotClicked) {
  const int star = plot(401, 7.0, 12.0);
  const auto& e = table.entries[static_cast<size_t>(star)];
  const ChartPixelSky r = click(e[1] + 3, e[2]);
  EXPECT_EQ(r.seedEntry, 0);
  EXPECT_NEAR(drawnAt(r).x, e[1] + 3, 0.01f);
}

TEST_F(ChartClick, EmptyTableLooksUpNoEntryZero) {
  const ChartPixelSky r = click(3, 12);  // near the (0, 0) every unwritten entry holds
  EXPECT_EQ(r.seedEntry, 0);
  EXPECT_TRUE(looked.empty());
}

TEST_F(ChartClick, FailedLookupFallsToTheNextEntry) {
  const int missing = plot(501, 7.0, 12.0);
  const int present = plot(502, 7.0, 12.01);
  sky.erase(501);
  const auto& e = table.entries[static_cast<size_t>(missing)];
  EXPECT_EQ(click(e[1], e[2]).seedEntry, present);
}

TEST_F(ChartClick, UnusableCataloguePositionIsNotAStar) {
  const int bad = plot(601, 7.0, 12.0);
  const auto& e = table.entries[static_cast<size_t>(bad)];
  for (auto position : {std::pair{std::numeric_limits<double>::quiet_NaN(), 12.0}, std::pair{7.0, 123.0}}) {
    sky[601] = position;
    const ChartPixelSky r = click(e[1], e[2]);
    EXPECT_EQ(r.seedEntry, 0);
    EXPECT_NEAR(r.position.ra, 7.0f, 0.01f);  // the sky under the pixel
  }
}

TEST_F(ChartClick, EntryLeftByAnEarlierChartIsNotAStar) {
  const int stale = plot(701, 7.0, 12.0);
  view.chartRa = 12.0;  // a new chart elsewhere: 701 is no longer drawn there
  view.chartRaDrawn = 12.0;
  const auto& e = table.entries[static_cast<size_t>(stale)];
  const ChartPixelSky r = click(e[1], e[2]);
  EXPECT_EQ(r.seedEntry, 0);
  EXPECT_NEAR(r.position.ra, 13.0f, 0.05f);  // the new chart's sky, not the old star's 7 h
}

// Far off the chart the mapping still has an answer: no search to run out.
TEST_F(ChartClick, EveryPixelHasAPosition) {
  for (auto [x, y] : {std::pair{-1000000, 100000}, {0, 0}, {639, 479}}) {
    const ChartPixelSky r = click(x, y);
    EXPECT_TRUE(std::isfinite(r.position.ra) && std::isfinite(r.position.dec)) << x << "," << y;
    EXPECT_GE(r.position.ra, 0.0f);
    EXPECT_LT(r.position.ra, 24.0f);
    EXPECT_LE(std::fabs(r.position.dec), 90.0f);
  }
}

}  // namespace
}  // namespace noctavel
