// The sky of the set site and time on the chart screen: overlays shown and
// hidden, the bodies drawn where they are and found by a click, the site
// dialog.

#include "shell/sky_on_chart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>

#include "chart/body_views.h"
#include "chart/main_chart.h"
#include "chart/reflex_rings.h"
#include "chart/sky_from_pixel.h"
#include "chart/sky_overlay_mapping.h"
#include "chart/sky_overlays.h"
#include "chart/telescope_views.h"
#include "search/finder_chart.h"
#include "chart/stereographic_projection.h"
#include "shell/chart_parts.h"
#include "shell/unwritable_directory.h"
#include "sky/observing_time.h"
#include "sky/horizon_line.h"
#include "sky/planet_estimate.h"
#include "sky/sky_vector.h"
#include "sky/sky_reference.h"
#include "support/real_data_program.h"
#include "support/sky_vectors.h"

namespace noctavel {
namespace {

using testing::RealDataProgram;

struct SkyChart : RealDataProgram {
  explicit SkyChart(const std::string& script = "") : RealDataProgram(script) {
    program.window.rowFactor = 1;
    screen.screen.setTextRows(60);
    std::string problem;
    program.site = {{51.48, 0, 0}, *parseTime("2026-01-16T01:00Z", problem)};
  }
  void plot(double ra, double dec) {
    program.chart.chartRa = ra;
    program.chart.chartDec = static_cast<float>(dec);
    plotMainChart(mainChartDrawingOf(program));
    drawSkyOnMainChart(program);
  }
  std::vector<std::uint8_t> pixels() const {
    std::vector<std::uint8_t> all;
    for (int y = 0; y < Framebuffer::kHeight; ++y)
      for (int x = 0; x < Framebuffer::kWidth; ++x) all.push_back(static_cast<std::uint8_t>(screen.screen.pixel(x, y)));
    return all;
  }
  // The main chart's part of the screen, above the information box.
  std::vector<std::uint8_t> chartPixels() const {
    std::vector<std::uint8_t> all = pixels();
    all.resize(static_cast<size_t>(Framebuffer::kWidth) * 340);
    return all;
  }
};

TEST(SkyOverlaysOnChart, EachKeyShowsItsOverlayOnBlackAndTakesItOffAgain) {
  // The north horizon of London at 01:00 UT on 16 January crosses a chart
  // at 21.7 h, +40.
  SkyChart t;
  t.plot(21.7, 40);
  const std::vector<std::uint8_t> before = t.pixels();
  for (SkyOverlay overlay : {SkyOverlay::Horizon, SkyOverlay::Figures, SkyOverlay::Boundaries}) {
    toggleSkyOverlay(t.program, overlay);
    const std::vector<std::uint8_t> shown = t.pixels();
    int changed = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == before[i]) continue;
      ++changed;
      EXPECT_EQ(before[i], 0) << "drawn over a lit pixel";
      EXPECT_LT(static_cast<int>(i % Framebuffer::kWidth), 350);
    }
    EXPECT_GT(changed, 50) << static_cast<int>(overlay);
    toggleSkyOverlay(t.program, overlay);
    EXPECT_EQ(t.pixels(), before) << static_cast<int>(overlay);
  }
}

TEST(SkyOverlaysOnChart, AShownOverlayComesBackOnTheNextChart) {
  SkyChart t;
  t.plot(21.7, 40);
  toggleSkyOverlay(t.program, SkyOverlay::Horizon);
  const size_t drawn = t.program.skyOverlays.horizon.pixels.size();
  ASSERT_GT(drawn, 50u);
  t.plot(21.7, 40);
  EXPECT_EQ(t.program.skyOverlays.horizon.pixels.size(), drawn);
  t.plot(5, 0);  // Orion stands high in the south: no horizon there
  EXPECT_TRUE(t.program.skyOverlays.horizon.shown);
  EXPECT_TRUE(t.program.skyOverlays.horizon.pixels.empty());
}

// The horizon the printed page draws (the display list's paths) lies where
// ERFA puts the seen horizon for London at that moment, in the north and in
// the east (sidereal time 8.7 h, so the east point at 14.7 h on the
// equator): each point, taken back to the sky through the chart's inverse,
// at a true altitude of -34' within its pixel's rounding (about a tenth of a
// degree).
TEST(SkyOverlaysOnChart, ThePagesHorizonLiesOnTheSeenHorizon) {
  const PlottedStarTable noStars{};
  const StarPositionLookup noLookup = [](std::int32_t) { return std::optional<std::pair<double, double>>(); };
  for (const auto& [ra, dec] : {std::pair{21.7, 40.0}, {14.7, 0.0}}) {
    SkyChart t;
    t.plot(ra, dec);
    toggleSkyOverlay(t.program, SkyOverlay::Horizon);
    const double jd = julianDay(t.program.site.time.fixedUtc);
    int points = 0;
    for (const ChartItem& item : t.program.chartDisplay.items) {
      if (item.kind != ChartItemKind::HorizonLine) continue;
      for (const ExactPixel& at : item.points) {
        const SkyPoint sky = skyFromChartPixel(static_cast<int>(std::lround(at.x)),
                                               static_cast<int>(std::lround(at.y)), t.program.chart, noStars, noLookup)
                                 .position;
        EXPECT_NEAR(test::observedPlace({sky.ra, sky.dec}, t.program.site.site, jd).altitude, -34.0 / 60.0, 0.15)
            << ra << " " << dec << " at " << at.x << "," << at.y << ": " << sky.ra << " " << sky.dec;
        ++points;
      }
    }
    EXPECT_GT(points, 10) << ra << " " << dec;
  }
}

// The reflex-sight rings against the chart's own scale: 0.96 * 350 / 30
// pixels per degree at the stereographic chart's reference point, growing
// by 2 / (1 + cos c) at c degrees from it; 10.7 pixels per degree of polar
// distance round the pole of the polar chart.
TEST(ReflexRingsOnChart, RadiiFollowTheChartsScaleAndTheRingsStayFromChartToChart) {
  SkyChart t;
  t.plot(5.5, 0);
  t.program.chart.fieldRa = 6.1;
  t.program.chart.fieldDec = 3;
  const std::vector<std::uint8_t> before = t.pixels();
  toggleSkyOverlay(t.program, SkyOverlay::Rings);
  const MainChartMapping mapping = mainChartMapping(t.program.chart);
  const double c = testing::separationDegrees(mapping.stereographic.refRa, mapping.stereographic.refDec, 6.1, 3.0);
  const double perDegree = 0.96 * 350.0 / 30.0 * 2.0 / (1.0 + std::cos(c * testing::kRadPerDeg));
  const PixelPoint centre = *mainChartPixel(mapping, {6.1, 3.0});
  for (float size : t.program.scopes.ringSizes) {
    const std::vector<PixelPoint> dots = reflexRingDots(mapping, {6.1, 3.0}, {size});
    ASSERT_GT(dots.size(), 3u) << size;
    double sum = 0;
    size_t lit = 0;
    for (PixelPoint p : dots) {
      const double r = std::hypot(p.x - centre.x, p.y - centre.y);
      sum += r;
      EXPECT_NEAR(r, perDegree * size / 2.0, 1.5) << size << ": both rounded to pixels";
      lit += t.screen.screen.pixel(p.x, p.y) == kReflexRingColour;
    }
    EXPECT_NEAR(sum / static_cast<double>(dots.size()), perDegree * size / 2.0, 0.5) << size;
    // Only grid places and lit pixels are left out.
    EXPECT_GT(static_cast<double>(lit), 0.8 * static_cast<double>(dots.size())) << size;
  }
  // The 4-degree ring is about 45 pixels across: dots every 3 pixels.
  EXPECT_NEAR(static_cast<double>(reflexRingDots(mapping, {6.1, 3.0}, {4.0f}).size()),
              2 * 3.14159 * perDegree * 2.0 / kReflexRingSpacing, 2.0);
  const size_t drawn = t.program.skyOverlays.rings.pixels.size();
  t.plot(5.5, 0);
  EXPECT_EQ(t.program.skyOverlays.rings.pixels.size(), drawn) << "shown again on the next chart";
  toggleSkyOverlay(t.program, SkyOverlay::Rings);
  EXPECT_EQ(t.pixels(), before) << "R takes them off again";

  // The polar chart with the views' centre on the north pole.
  t.program.chart.chartRa = 0;
  t.program.chart.chartDec = 85;
  plotPolarMainChart(mainChartDrawingOf(t.program));
  t.program.chart.fieldRa = 0;
  t.program.chart.fieldDec = 90;
  const MainChartMapping polar = mainChartMapping(t.program.chart);
  ASSERT_TRUE(polar.polar);
  const ExactPixel pole = polarChartPole(polar.polarFrame);
  for (float size : t.program.scopes.ringSizes) {
    const std::vector<PixelPoint> dots = reflexRingDots(polar, {0.0, 90.0}, {size});
    ASSERT_GT(dots.size(), 3u) << size;
    for (PixelPoint p : dots) EXPECT_NEAR(std::hypot(p.x - pole.x, p.y - pole.y), 10.7 * size / 2.0, 0.75) << size;
  }
}

TEST(SkyOverlaysOnChart, APolarChartDrawsOnlyItsOwnHemisphere) {
  std::string problem;
  const double jd = julianDay(parseTime("2026-01-22T18:00Z", problem)->fixedUtc);
  auto polarMapping = [](double ra, double dec) {
    ChartView chart;
    chart.chartRa = chart.chartRaDrawn = ra;
    chart.chartDec = static_cast<float>(dec);
    return mainChartMapping(chart);
  };
  // Quito: the horizon runs through both poles; the northern chart has its
  // N, not a second horizon with the S of the south pole.
  const ObservingSite quito{-0.18, -78.47, 2850};
  const HorizonDrawing north = horizonDrawing(polarMapping(6, 80), quito, jd);
  std::string letters;
  for (const auto& [at, letter] : north.letters) letters += letter;
  EXPECT_EQ(letters.find('S'), std::string::npos) << letters;
  EXPECT_NE(letters.find('N'), std::string::npos) << letters;
  // Tromso's zenith, 20 degrees from the north pole, is on the northern
  // chart about it and not on the southern one.
  const ObservingSite tromso{69.65, 18.96, 0};
  const EquatorialPosition zenith = zenithPosition(tromso, jd);
  const auto onNorthern = mainChartPixel(polarMapping(zenith.raHours, 80), zenith);
  ASSERT_TRUE(onNorthern);
  EXPECT_TRUE(insideMainChart(*onNorthern));
  EXPECT_FALSE(mainChartPixel(polarMapping(zenith.raHours, -80), zenith));
  // The figures of southern constellations stay off the northern chart.
  const std::vector<SkyPolyline> figures =
      readSkyPolylines(std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / kConstellationLinesFile);
  std::vector<SkyPolyline> southern;
  for (const SkyPolyline& line : figures) {
    bool south = true;
    for (const EquatorialPosition& p : line.points) south = south && p.decDegrees < 0;
    if (south) southern.push_back(line);
  }
  ASSERT_FALSE(southern.empty());
  for (double ra : {0.0, 6.0, 12.0, 18.0}) {
    EXPECT_TRUE(polylineDots(polarMapping(ra, 80), southern).empty()) << ra;
    EXPECT_FALSE(polylineDots(polarMapping(ra, -80), southern).empty()) << ra;
  }
}

// A table cut short in the middle of a row: the overlay reports it in the
// information box and goes off; the chart and the other overlay stay.
TEST(SkyOverlaysOnChart, ATableCutShortIsReportedOnceAndItsOverlayGoesOff) {
  const std::pair<SkyOverlay, const char*> cases[] = {{SkyOverlay::Figures, kConstellationLinesFile},
                                                      {SkyOverlay::Boundaries, kConstellationBordersFile}};
  for (const auto& [overlay, name] : cases) {
    SkyChart t;
    const std::filesystem::path table = t.dir / name;
    std::string text;
    {
      std::ifstream in(table, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    text.resize(text.size() / 2);
    text.resize(text.find_last_of('\t') + 1);  // ends after a tab: a row without its last cells
    std::ofstream(table, std::ios::binary | std::ios::trunc) << text;
    t.plot(21.7, 40);
    const std::vector<std::uint8_t> before = t.chartPixels();
    toggleSkyOverlay(t.program, overlay);
    EXPECT_FALSE(t.program.skyOverlays.of(overlay).shown) << name;
    EXPECT_EQ(t.chartPixels(), before) << name;
    EXPECT_EQ(t.screen.textAt(48, 3, 40), std::string("  Error  87 in ") + name + std::string(25 - std::strlen(name), ' '));
    // The next chart draws without a report.
    t.screen.screen.printAt(48, 3, std::string(40, ' '));
    t.plot(21.7, 40);
    EXPECT_EQ(t.screen.textAt(48, 5, 5), "     ") << name;
    const SkyOverlay other = overlay == SkyOverlay::Figures ? SkyOverlay::Boundaries : SkyOverlay::Figures;
    toggleSkyOverlay(t.program, other);
    EXPECT_TRUE(t.program.skyOverlays.of(other).shown) << name;
    EXPECT_GT(t.program.skyOverlays.of(other).pixels.size(), 50u) << name;
  }
}

TEST(BodiesOnChart, JupiterIsDrawnWhereItStandsAndAClickShowsItsPage) {
  // Jupiter stood in Gemini, near 7 h 25 m, +22 degrees, in January 2026.
  SkyChart t;
  t.plot(6.7, 20);
  const PlottedBody* jupiter = nullptr;
  for (const PlottedBody& body : t.program.mainChartBodies)
    if (body.body == SolarSystemBody::Jupiter) jupiter = &body;
  ASSERT_NE(jupiter, nullptr);
  const double jd = julianDay(t.program.site.time.fixedUtc);
  const EquatorialPosition place = bodyState(SolarSystemBody::Jupiter, jd, t.program.site.site).topocentric;
  EXPECT_NEAR(place.raHours, 7.4, 0.2);
  EXPECT_NEAR(place.decDegrees, 22.3, 0.5);
  EXPECT_EQ(jupiter->at, projectStereographic(place.raHours, place.decDegrees, mainChartFrame(6.7, 20)));
  EXPECT_EQ(t.screen.screen.pixel(jupiter->at.x, jupiter->at.y), kPlanetColour);

  ASSERT_TRUE(identifyBody(t.program, jupiter->at.x + 2, jupiter->at.y - 1));
  EXPECT_EQ(t.screen.textAt(48, 3, 7), "Jupiter");
  EXPECT_EQ(t.screen.textAt(52, 3, 9), "In Gemini");
  EXPECT_EQ(t.screen.textAt(53, 3, 3), "Alt");
  EXPECT_FALSE(identifyBody(t.program, 20, 300));
}

TEST(BodiesInViews, TheMoonFillsTheMainScopeAtItsSizeLitOnTheSunsSideAsMirrored) {
  // 22 January 2026, 18:00 UT: a crescent four days old, the Sun to its west.
  SkyChart t;
  std::string problem;
  t.program.site.time = *parseTime("2026-01-22T18:00Z", problem);
  t.program.activities.showBodyPage = showSelectedBodyPage;
  const double jd = julianDay(t.program.site.time.fixedUtc);
  const BodyState moon = bodyState(SolarSystemBody::Moon, jd, t.program.site.site);
  ASSERT_LT(moon.illuminatedFraction, 0.3);
  handOffFinderChart(t.program.chart, t.program.requests, moon.topocentric.raHours, moon.topocentric.decDegrees);
  t.program.selectedBody = SolarSystemBody::Moon;
  t.program.selection.kind = 3;
  t.plot(t.program.chart.chartRa, t.program.chart.chartDec);
  drawTelescopeViewsOf(t.program, false);

  std::vector<PixelPoint> seen;
  for (const PlottedBody& body : t.program.viewBodies)
    if (body.body == SolarSystemBody::Moon) seen.push_back(body.at);
  ASSERT_EQ(seen.size(), 2u);  // the finder and the main scope, each at its centre
  EXPECT_LE(std::abs(seen[0].x - 500) + std::abs(seen[0].y - 100), 1);
  EXPECT_LE(std::abs(seen[1].x - 500) + std::abs(seen[1].y - 300), 1);

  // Half a degree across in a 1-degree field of 192 pixels a degree.
  const double radius = moon.diameterArcsec / 3600 / 2 * 192;
  EXPECT_NEAR(radius, 50, 5);
  // The main scope reverses ("r"): the sunlit western limb shows on the left.
  const int edge = static_cast<int>(radius * 0.85);
  EXPECT_EQ(t.screen.screen.pixel(500 - edge, 300), kMoonColour);
  EXPECT_EQ(t.screen.screen.pixel(500 + edge, 300), kMoonDarkColour);
  EXPECT_EQ(t.screen.screen.pixel(500, 300 - static_cast<int>(radius) - 3), 0) << "no more than its size";
  EXPECT_EQ(t.screen.textAt(48, 3, 4), "Moon");
}

TEST(BodiesInViews, TheMoonIsAmongTheBodiesNearAViewExactlyWhenItsPlaceSeenFromTheSiteIsInside) {
  // Views on the great circle through the Moon's rough place and its place
  // seen from the site, beyond the latter: just inside the radius the rough
  // place is farther off than the radius by nearly its error and the
  // parallax.
  struct Case {
    const char* time;
    ObservingSite site;
    double radius;
  };
  const Case cases[] = {{"2026-01-22T18:00Z", {51.48, 0, 0}, 2.0},
                        {"1900-03-01T05:00Z", {-33.87, 151.21, 40}, 2.0},
                        {"2061-07-28T03:00Z", {64.1, -21.9, 0}, 0.8},
                        {"2100-06-30T12:00Z", {0, 100, 3000}, 35.0}};
  SkyChart t;
  std::string problem;
  for (const Case& c : cases) {
    t.program.site = {c.site, *parseTime(c.time, problem)};
    const double jd = julianDay(t.program.site.time.fixedUtc);
    const EquatorialPosition moon = bodyState(SolarSystemBody::Moon, jd, c.site).topocentric;
    const EquatorialPosition rough = roughMoonPlace(jd);
    const EquatorialPosition awayFromRough{std::fmod(rough.raHours + 12, 24.0), -rough.decDegrees};
    for (double distance : {0.0, c.radius - 0.01, c.radius + 0.01, c.radius + 0.5, c.radius + 2.6, 90.0}) {
      const EquatorialPosition centre = pointTowards(moon, awayFromRough, distance);
      t.program.skyBodies = {};
      const std::vector<BodyState> near = bodiesNear(bodySkyOf(t.program), centre, c.radius);
      bool moonNear = false;
      for (const BodyState& body : near) moonNear = moonNear || body.body == SolarSystemBody::Moon;
      const std::string what = std::string(c.time) + ", " + std::to_string(distance) + " degrees off";
      EXPECT_EQ(moonNear, degreesBetween(moon, centre) <= c.radius) << what;
      ASSERT_FALSE(near.empty());
      EXPECT_EQ(near.back().body, SolarSystemBody::Sun) << what;
      // Far off, the Moon's series are not summed at all.
      const size_t moonIndex = static_cast<size_t>(SolarSystemBody::Moon);
      if (distance > c.radius + 2.5) {
        EXPECT_FALSE(t.program.skyBodies.worked[moonIndex]) << what;
      }
    }
  }
}

// Coordinates to every digit typed: the fields hold them, and a full
// field waits for Enter rather than spilling into the next question.
TEST(SiteDialog, SavesCoordinatesToTheirLastDigit) {
  SkyChart t(
      "type 37.77493\nkey Enter\n"
      "type -122.41942\nkey Enter\n"
      "type 16\nkey Enter\n"
      "key Enter\n"  // the zone stays
      "key Enter\n"  // and the time
      "type y\nkey Enter\n");
  siteAndTimeKey(t.program);
  EXPECT_EQ(t.screen.backend.failures(), 0) << t.screen.report.str();
  SiteSetup saved;
  loadSiteSetup(t.dir / kSiteFileName, saved);
  EXPECT_DOUBLE_EQ(saved.site.latitude, 37.77493);
  EXPECT_DOUBLE_EQ(saved.site.longitude, -122.41942);
  EXPECT_DOUBLE_EQ(saved.site.elevation, 16);
}

TEST(SiteDialog, RefusesWhatCannotBeAndGoesBackWithTheAnswersKept) {
  SkyChart t(
      "type 95\nkey Enter\n"            // refused: latitude
      "type -33.87\nkey Enter\n"
      "type 151.21\nkey Enter\n"
      "key Enter\n"                      // the elevation stays
      "key Enter\n"                      // and the zone
      "type 2026-02-30T10:00Z\nkey Enter\n"  // refused: no such date
      "type 2026-03-01T21:00+11:00\nkey Enter\n"
      "type n\nkey Enter\n"              // not OK: the questions again
      "expect 12 25 Latitude (-33.87°) \n"
      "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
      "type y\nkey Enter\n");
  siteAndTimeKey(t.program);
  EXPECT_EQ(t.screen.backend.failures(), 0) << t.screen.report.str();
  EXPECT_DOUBLE_EQ(t.program.site.site.latitude, -33.87);
  EXPECT_DOUBLE_EQ(t.program.site.site.longitude, 151.21);
  EXPECT_EQ(t.program.site.time.text, "2026-03-01T21:00+11:00");
  SiteSetup saved;
  loadSiteSetup(t.dir / kSiteFileName, saved);
  EXPECT_DOUBLE_EQ(saved.site.latitude, -33.87);
  EXPECT_EQ(saved.time.fixedUtc, t.program.site.time.fixedUtc);
}

// A working directory nothing can be written to: the dialogs still work
// (captures in memory), the new site is taken unsaved, and it is said once.
TEST(SiteDialog, AnUnwritableDirectoryIsSaidOnceAndTheDialogGoesOn) {
  // Latitude, then Enter for the longitude, elevation, zone and time.
  const std::string answers = "type -33.87\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\ntype y\nkey Enter\n";
  SkyChart t(answers + "type 10\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\ntype y\nkey Enter\n");
  t.program.saveUnder = SaveUnderFiles(t.dir / "not-there");
  std::filesystem::create_directory(t.dir / kSiteFileName);  // no file can be written under its name
  siteAndTimeKey(t.program);
  EXPECT_DOUBLE_EQ(t.program.site.site.latitude, -33.87);
  sayOnceIfCannotWrite(t.program);  // as the main loop's next pass does
  EXPECT_EQ(t.screen.textAt(48, 3, 41), "  Cannot write in the working directory  ");
  t.screen.screen.printAt(48, 3, std::string(41, ' '));
  siteAndTimeKey(t.program);
  sayOnceIfCannotWrite(t.program);
  EXPECT_DOUBLE_EQ(t.program.site.site.latitude, 10);
  EXPECT_EQ(t.screen.textAt(48, 3, 41), std::string(41, ' ')) << "said once only";
  EXPECT_EQ(t.screen.backend.failures(), 0) << t.screen.report.str();
  EXPECT_TRUE(std::filesystem::is_directory(t.dir / kSiteFileName));
}

}  // namespace
}  // namespace noctavel
