#include "chart/main_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>
#include <regex>
#include <set>

#include "chart/polar_projection.h"
#include "chart/sky_overlays.h"
#include "chart/stereographic_projection.h"
#include "shell/chart_parts.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/real_data_program.h"

namespace noctavel {
namespace {

// The main chart drawn from the real catalogue of the build.
struct RealChart : testing::RealDataProgram {
  // Only the chart centre is set here; nothing is drawn until the test calls a plot function.
  RealChart(double ra, float dec, const std::string& script = "") : RealDataProgram(script) {
    program.chart.chartRa = ra;
    program.chart.chartDec = dec;
  }

  // The plotted-table entry of a star, or nullptr.
  const std::array<std::int32_t, 3>* plotted(std::int32_t hd) const {
    // Entries are numbered from 1 to kEntries inclusive. The result points into the program's own
    // table and is not a copy, so it must not outlive the fixture.
    for (int n = 1; n <= PlottedStarTable::kEntries; ++n) {
      if (program.mainChartStars.entries[n][0] == hd) return &program.mainChartStars.entries[n];
    }
    return nullptr;
  }
};

TEST(MainChart, OrionsBrightStarsStandAtTheirProjectedPixelsInTheirColours) {
  RealChart t(5.0, 0.0f);
  plotMainChart(mainChartDrawingOf(t.program));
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
  plotMainChart(mainChartDrawingOf(t.program));
  EXPECT_DOUBLE_EQ(t.program.chart.chartRa, 0.0);
  EXPECT_DOUBLE_EQ(t.program.chart.chartRaDrawn, 23.0);
  bool before = false, after = false;
  for (int n = 1; n < t.program.mainChartStars.count; ++n) {
    const StarsRecord star = t.star(t.program.mainChartStars.entries[n][0]);
    before |= star.RA > 23.0;
    after |= star.RA < 1.0;
  }
  EXPECT_TRUE(before && after);
  EXPECT_NE(t.screen.screen.textGrid().rowText(43).find(" 0h "), std::string::npos)
      << "the 0h line is labelled below the chart";
  EXPECT_NE(t.screen.screen.textGrid().rowText(43).find(" 23h30m "), std::string::npos);
}

TEST(MainChart, PolarChartWalksFromThePoleAndKeepsItsGridOffThePole) {
  RealChart t(0.0, 80.0f);
  plotPolarMainChart(mainChartDrawingOf(t.program));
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

TEST(MainChart, PolarChartDrawsDownToItsBottomEdge) {
  // Kappa Cephei lands in the chart's bottom rows at 2 h, +80.
  RealChart t(2.0, 80.0f);
  plotPolarMainChart(mainChartDrawingOf(t.program));
  const PixelPoint kappa = projectPolarChart(20.1481533, 77.7114, 2.0, 80.0);
  ASSERT_GT(kappa.y, 325);
  ASSERT_LE(kappa.y, 333);
  const auto* entry = t.plotted(192907);
  ASSERT_NE(entry, nullptr) << "Kappa Cephei";
  EXPECT_EQ((*entry)[1], kappa.x);
  EXPECT_EQ((*entry)[2], kappa.y);
  EXPECT_NE(t.screen.screen.pixel(kappa.x, kappa.y), 0);
}

// The labels of one text row, each with the pixel x of its middle.
std::vector<std::pair<std::string, double>> labelsOnRow(const testing::TestScreen& screen, int row, int last) {
  std::vector<std::pair<std::string, double>> labels;
  const std::string text = screen.screen.textGrid().rowText(row).substr(0, last);
  for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos;) {
    // A label that runs to the end of the text has no blank after it; find then gives npos, which
    // min turns into the text's length.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    // Characters are 8 pixels wide, so the middle is the left edge plus 4 pixels per character: a
    // label of 4 characters at offset 10 gives 80 + 16 = 96.
    labels.push_back({text.substr(at, end - at), 8.0 * at + 4.0 * (end - at)});
    at = text.find_first_not_of(' ', end);
  }
  return labels;
}

// Whether a stored grid dot lies near (x, y).
bool gridDotNear(const GridDots& grid, double x, int y, double dx, int dy) {
  for (int k = 1; k <= grid.count; ++k) {
    if (std::fabs(grid.dots[k][0] - x) <= dx && std::abs(grid.dots[k][1] - y) <= dy) return true;
  }
  return false;
}

TEST(MainChart, TheGridHoldsEveryLineAndEachLabelStandsApartAtItsLine) {
  struct Case {
    double ra;
    float dec;
  } cases[] = {{22, 75}, {0, -5}, {5, -0.4f}, {8, -9.9f}, {23, 60}, {1, 80}, {11, -80}, {0, 89}};
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.ra) + "h " + std::to_string(c.dec);
    RealChart t(c.ra, c.dec);
    const bool polar = std::fabs(c.dec) > 75;
    if (polar) plotPolarMainChart(mainChartDrawingOf(t.program));
    else plotMainChart(mainChartDrawingOf(t.program));
    const GridDots& grid = t.program.gridDots;
    EXPECT_LT(grid.count, GridDots::kEntries) << where << ": no dot is dropped";
    int covering = 0;
    for (int k = 1; k <= grid.count; ++k) covering += t.screen.screen.pixel(grid.dots[k][0], grid.dots[k][1]) != 0;
    EXPECT_EQ(covering, 0) << where << ": grid dots go on black pixels only";
    // Right-ascension labels: distinct, a blank apart, each where a line
    // meets the chart's edge.
    const int row = polar || c.dec >= 0 ? 43 : 1;
    const int edgeY = row == 43 ? 332 : 10;
    const auto hours = labelsOnRow(t.screen, row, 47);
    EXPECT_GE(hours.size(), 2u) << where;
    std::set<std::string> distinct;
    for (const auto& [text, x] : hours) {
      const bool wellFormed = polar ? text.find_first_not_of("0123456789") == std::string::npos && text.size() <= 2
                                    : std::regex_match(text, std::regex("([0-9]|1[0-9]|2[0-3])h(30m)?"));
      EXPECT_TRUE(wellFormed) << where << ": \"" << text << "\"";
      EXPECT_TRUE(distinct.insert(text).second) << where << ": " << text << " twice";
      EXPECT_TRUE(gridDotNear(grid, x, edgeY, 8, 3)) << where << ": no line at the label " << text;
    }
    if (polar) continue;
    // Declination labels: each on the row where its line meets the western
    // edge, never beyond the pole.
    const StereographicFrame frame = mainChartFrame(t.program.chart.chartRaDrawn, c.dec);
    int declinations = 0;
    for (int r = 1; r <= 44; ++r) {
      const std::string label = t.screen.textAt(r, 45, 3);
      if (label == "   ") continue;
      ++declinations;
      const int dec = std::stoi(label);
      EXPECT_LT(std::abs(dec), 90) << where;
      EXPECT_EQ(projectStereographic(t.program.chart.chartRaDrawn, dec, frame).y / 8 + 1, r) << where << " " << dec;
    }
    EXPECT_GE(declinations, 5) << where;
  }
}

TEST(Identify, AClickOnAStarNamesItAndAClickOnNothingSaysSo) {
  RealChart t(5.0, 0.0f);
  plotMainChart(mainChartDrawingOf(t.program));
  std::int32_t shown = 0;
  t.program.activities.showStarPage = [&](Program&, std::int32_t hd) { shown = hd; };
  const auto* betelgeuse = t.plotted(39801);
  identify(t.program, (*betelgeuse)[1] + 2, (*betelgeuse)[2] - 2);
  EXPECT_EQ(shown, 39801);
  EXPECT_EQ(t.program.catalogue.currentStarName.NAME.trimmed(), "Betelgeuse");
  EXPECT_EQ(t.program.selection.pageJustShown, 1);

  identify(t.program, 340, 320);
  EXPECT_EQ(t.screen.textAt(48, 4, 20), "  No object selected");
}

TEST(Identify, AStarAndAnObjectUnderOneClickShowBothPagesStarFirst) {
  RealChart t(5.0, 0.0f);
  plotMainChart(mainChartDrawingOf(t.program));
  std::vector<std::string> pages;
  t.program.activities.showStarPage = [&](Program&, std::int32_t) { pages.push_back("star"); };
  t.program.activities.showObjectPage = [&](Program& p) {
    pages.push_back(std::string(p.catalogue.currentObject.OBJECT.trimmed()));
  };
  const auto* rigel = t.plotted(34085);
  PlottedObject& entry = t.program.plottedObjects.entries[PlottedObjectTable::kEntries];
  entry.name.fill(' ');
  std::copy_n("M42", 3, entry.name.begin());
  entry.x = static_cast<std::int16_t>((*rigel)[1] + 1);
  entry.y = static_cast<std::int16_t>((*rigel)[2]);
  t.program.plottedObjects.count = PlottedObjectTable::kEntries + 1;  // a full table
  identify(t.program, (*rigel)[1], (*rigel)[2]);
  EXPECT_EQ(pages, (std::vector<std::string>{"star", "M42"})) << "the object in entry 1000 is found too";
  EXPECT_EQ(t.program.selection.kind, 1);
}

TEST(RightClick, CentresTheTelescopeFieldOnTheClickedSky) {
  RealChart t(5.0, 0.0f);
  plotMainChart(mainChartDrawingOf(t.program));
  const auto* betelgeuse = t.plotted(39801);
  rightClick(t.program, (*betelgeuse)[1], (*betelgeuse)[2]);
  EXPECT_NEAR(t.program.chart.fieldRa, 5.92, 0.01);
  EXPECT_NEAR(t.program.chart.fieldDec, 7.41, 0.1);
}

TEST(LeftClickDispatch, PixelsBesideTheButtonsIdentify) {
  RealChart t(5.0, 0.0f);
  plotMainChart(mainChartDrawingOf(t.program));
  int scopes = 0;
  t.program.activities.editScopeSetup = [&](Program&) { ++scopes; };
  for (auto [x, y] : {std::pair{417, 419}, {480, 435}, {612, 455}}) {
    t.screen.screen.printAt(48, 4, std::string(20, ' '));
    leftClick(t.program, x, y);
    EXPECT_EQ(t.screen.textAt(48, 4, 20), "  No object selected") << x << "," << y;
  }
  t.screen.screen.printAt(48, 4, std::string(20, ' '));
  leftClick(t.program, 571, 456);  // the legend bar's REPLOT
  EXPECT_EQ(t.screen.textAt(48, 4, 20), std::string(20, ' '));
  EXPECT_EQ(scopes, 0);
}

// Clicks all over the chart screen, left and right, on a stereographic and a
// polar chart: every one must come back, with the field centre a real sky
// position. (The Plot button and the Exit box are left out: they prompt and
// end the program.)
TEST(ClickSweep, EveryPixelOfTheScreenIsSafeToClick) {
  for (auto [ra, dec] : {std::pair{5.0, 0.0f}, std::pair{0.0, 80.0f}}) {
    RealChart t(ra, dec);
    if (std::fabs(dec) > 75) plotPolarMainChart(mainChartDrawingOf(t.program));
    else plotMainChart(mainChartDrawingOf(t.program));
    t.program.shell.scopeViewSelector = std::fabs(dec) > 75 ? 1.0f : 2.0f;
    for (int y = 0; y < 480; y += 11) {
      for (int x = 0; x < 640; x += 11) {
        const bool plotButton = x >= 418 && x <= 480 && y >= 436 && y <= 451;
        const bool exitBox = x > 570 && x < 612 && y > 432 && y < 456;
        if (!plotButton && !exitBox) leftClick(t.program, x, y);
        rightClick(t.program, x, y);
        ASSERT_TRUE(std::isfinite(t.program.chart.fieldRa) && std::isfinite(t.program.chart.fieldDec)) << x << "," << y;
        ASSERT_GE(t.program.chart.fieldDec, -90.0f);
        ASSERT_LE(t.program.chart.fieldDec, 90.0f);
      }
    }
  }
}

// Star patterns on the main chart against the sky itself: their stars'
// J2000 places (typed in here, not taken from the catalogue) turned into
// conformal coordinates about the pattern, east and north, must match the
// plotted pixels by one scale and a small turn, with east to the left and
// north up as on any sky chart; the mirror image of the pattern must not.
TEST(MainChart, StarPatternsStandAsInTheSky) {
  struct Star {
    std::int32_t hd;
    double ra, dec;  // hours, degrees
  };
  struct Pattern {
    const char* name;
    double chartRa;
    float chartDec;
    std::vector<Star> stars;
  };
  const Pattern patterns[] = {
      {"Orion", 5.0, 0.0f,
       {{39801, 5.91953, 7.40694}, {34085, 5.24231, -8.20164}, {35468, 5.41885, 6.34972}, {38771, 5.79594, -9.66960},
        {37742, 5.67931, -1.94278}, {37128, 5.60356, -1.20194}, {36486, 5.53344, -0.29917}}},
      {"Crux", 12.0, -60.0f,
       {{108248, 12.44331, -63.0992}, {111123, 12.79536, -59.6886}, {108903, 12.51942, -57.1133},
        {106490, 12.25242, -58.7489}}},
      {"the Plough", 11.0, 55.0f,
       {{95689, 11.06214, 61.7508}, {95418, 11.03069, 56.3825}, {103287, 11.89717, 53.6947},
        {106591, 12.25711, 57.0325}, {112185, 12.90047, 55.9597}, {116656, 13.39875, 54.9253},
        {120315, 13.79233, 49.3133}}},
      {"Cassiopeia", 23.8, 60.0f,
       {{432, 0.15297, 59.1497}, {3712, 0.67511, 56.5372}, {5394, 0.94514, 60.7167}, {8538, 1.43028, 60.2353},
        {11415, 1.90658, 63.6700}}},
  };
  const double rad = std::numbers::pi / 180.0;
  for (const Pattern& pattern : patterns) {
    RealChart t(pattern.chartRa, pattern.chartDec);
    plotMainChart(mainChartDrawingOf(t.program));
    // The pattern's middle direction, and each star about it.
    double sx = 0, sy = 0, sz = 0;
    for (const Star& star : pattern.stars) {
      sx += std::cos(star.dec * rad) * std::cos(star.ra * 15 * rad);
      sy += std::cos(star.dec * rad) * std::sin(star.ra * 15 * rad);
      sz += std::sin(star.dec * rad);
    }
    const double ra0 = std::atan2(sy, sx), dec0 = std::atan2(sz, std::hypot(sx, sy));
    std::vector<std::complex<double>> sky, screen;
    for (const Star& star : pattern.stars) {
      const auto* entry = t.plotted(star.hd);
      ASSERT_NE(entry, nullptr) << pattern.name << ": HD " << star.hd << " is not on the chart";
      const double d = star.dec * rad, h = star.ra * 15 * rad - ra0;
      const double k = 2 / (1 + std::sin(dec0) * std::sin(d) + std::cos(dec0) * std::cos(d) * std::cos(h));
      const double east = k * std::cos(d) * std::sin(h);
      const double north = k * (std::cos(dec0) * std::sin(d) - std::sin(dec0) * std::cos(d) * std::cos(h));
      sky.emplace_back(-east, north);  // as seen: east to the left
      screen.emplace_back((*entry)[1], -(*entry)[2]);  // y up
    }
    // Both about their middles, then the best scale and turn, as seen and mirrored.
    const auto centred = [](std::vector<std::complex<double>> points) {
      std::complex<double> middle;
      for (const auto& p : points) middle += p;
      middle /= static_cast<double>(points.size());
      for (auto& p : points) p -= middle;
      return points;
    };
    const auto worstMiss = [&](const std::vector<std::complex<double>>& from, std::complex<double>& fit) {
      std::complex<double> num;
      double den = 0;
      for (std::size_t i = 0; i < from.size(); ++i) {
        num += screen[i] * std::conj(from[i]);
        den += std::norm(from[i]);
      }
      fit = num / den;
      double worst = 0;
      for (std::size_t i = 0; i < from.size(); ++i) worst = std::max(worst, std::abs(screen[i] - fit * from[i]));
      return worst;
    };
    screen = centred(screen);
    const std::vector<std::complex<double>> seen = centred(sky);
    std::vector<std::complex<double>> mirrored = seen;
    for (auto& p : mirrored) p = std::conj(p);
    std::complex<double> fit, mirrorFit;
    const double miss = worstMiss(seen, fit), mirrorMiss = worstMiss(mirrored, mirrorFit);
    double size = 0;
    for (const auto& p : screen) size = std::max(size, std::abs(p));
    EXPECT_LT(miss, 2.0 + 0.02 * size) << pattern.name << " does not keep its shape";
    EXPECT_GT(mirrorMiss, 5 * (miss + 1)) << pattern.name << " fits its mirror image too";
    EXPECT_LT(std::fabs(std::arg(fit)) / rad, 30.0) << pattern.name << ": north is not up";
    // Some 170 pixels an hour of right ascension at the equator: 11 a degree.
    EXPECT_NEAR(std::abs(fit) * rad, 11.3, 1.5) << pattern.name << ": pixels per degree";
  }
}

// The horizon against the sky's own clock: at 2000 January 1, 12h UT
// (JD 2451545.0) Greenwich sidereal time is 18h 41m 50.5s, so on the
// equator at 0 degrees longitude the horizon's east point (the true
// altitude -34' taking refraction in) lies at hour angle -90.57 degrees,
// right ascension 0h 44m 08s; away from the equator at the hour angle whose
// cosine is sin(-34') / cos(declination). The chart about it shows a horizon
// dot near each such place.
TEST(MainChart, TheHorizonRunsThroughItsEastPointAtTheSiderealTime) {
  const double siderealHours = 18.0 + 41.0 / 60.0 + 50.5 / 3600.0;
  const double rad = std::numbers::pi / 180.0;
  ChartView chart;
  chart.chartRa = chart.chartRaDrawn = 0.7;
  chart.chartDec = 0.0f;
  const MainChartMapping mapping = mainChartMapping(chart);
  const HorizonDrawing horizon = horizonDrawing(mapping, ObservingSite{0.0, 0.0, 0.0}, 2451545.0);
  ASSERT_FALSE(horizon.dots.empty());
  for (const double dec : {-10.0, 0.0, 10.0}) {
    const double hourAngle = std::acos(std::sin(-34.0 / 60.0 * rad) / std::cos(dec * rad)) / rad;  // east: negative
    const double ra = std::fmod(siderealHours + hourAngle / 15.0, 24.0);
    const std::optional<PixelPoint> place = mainChartPixel(mapping, {ra, dec});
    ASSERT_TRUE(place) << dec;
    double nearest = 1e9;
    for (const PixelPoint& dot : horizon.dots) nearest = std::min(nearest, std::hypot(dot.x - place->x, dot.y - place->y));
    // Half a degree of the chart is some 6 pixels: refraction left out would miss by that.
    EXPECT_LT(nearest, 3.0) << "declination " << dec;
  }
}

}  // namespace
}  // namespace noctavel
