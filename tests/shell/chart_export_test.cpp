// An export draws the telescope views centred on the named target, as the
// sky has it (J2000 places from the star and deep-sky atlases, not from the
// catalogue), and writes the file.

#include "shell/chart_export.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chart/sky_overlay_mapping.h"
#include "chart/target_mark.h"
#include "chart/telescope_views.h"
#include "output/page_caption.h"
#include "shell/sky_instant.h"
#include "support/sky_vectors.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

TEST(ChartExport, TheViewsAndTheCaptionAreCentredOnTheTarget) {
  struct Case {
    std::optional<std::string> target;
    double ra, dec;        // where the sky has it
    const char* position;  // as the caption gives it
  };
  const Case cases[] = {
      {"M42", 5.5881, -5.391, "R.A. 5h 35.3m, Dec. -5\u00b0 23'"},
      {"Vega", 18.6156, 38.7836, "R.A. 18h 36.9m, Dec. +38\u00b0 47'"},
      {"Polaris", 2.5303, 89.2641, "R.A. 2h 31."},  // polar views
      {std::nullopt, 5.5, 80.0, "R.A. 5h 30.0m, Dec. +80\u00b0 00'"},
  };
  for (const Case& c : cases) {
    const std::string name = c.target.value_or("a position");
    testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
    const std::filesystem::path file = t.dir / "out.png";
    std::ostringstream errors;
    ASSERT_EQ(exportChart(t.program, {file, c.target, c.ra, c.dec}, errors), 0) << name << ": " << errors.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << name;
    const FieldView finder = currentFinderView(t.program.chart, t.program.scopes);
    EXPECT_LT(testing::separationDegrees(finder.centreRa, finder.centreDec, c.ra, c.dec), 0.02) << name;
    const std::string caption = pageCaption(t.program.chart, t.program.scopes, captionSkyOf(t.program));
    EXPECT_NE(caption.find(c.position), std::string::npos) << name << ": " << caption;
  }
}

// The caption's time is the sky's instant on the site's clock, with the
// offset in force then: 11:00 UT is 22:00 in Sydney's summer, 12:00 in
// London's winter and 06:00 in New York's.
TEST(ChartExport, TheCaptionTellsTheSkysTimeOnTheSitesClock) {
  const struct {
    const char* zone;
    int hour, offset;
  } cases[] = {{"Australia/Sydney", 22, 660}, {"Europe/London", 11, 0}, {"America/New_York", 6, -300}};
  for (const auto& c : cases) {
    testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
    std::string problem;
    t.program.site.zone = *TimeZone::named(c.zone, problem);
    t.program.site.time = *parseTime("2026-01-15T11:00Z", problem);
    const CaptionSky sky = captionSkyOf(t.program);
    EXPECT_EQ(sky.local.tm_hour, c.hour) << c.zone;
    EXPECT_EQ(sky.offsetMinutes, c.offset) << c.zone;
    EXPECT_EQ(sky.zone, c.zone);
  }
}

// The Sun by its name is where the almanac has it: at the June solstice of
// 2025 (21 June, 02:42 UT) on the meridian of 6h at +23.44 degrees, at the
// March equinox (20 March, 09:01 UT) at 0h on the equator. Within half a
// degree, which holds a place of the date as well as one of J2000.
TEST(ChartExport, TheSunIsCentredWhereTheAlmanacHasIt) {
  const struct {
    const char* time;
    double ra, dec;
  } cases[] = {{"2025-06-21T02:42Z", 6.0, 23.44}, {"2025-03-20T09:01Z", 0.0, 0.0}};
  for (const auto& c : cases) {
    testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
    std::string problem;
    t.program.site.time = *parseTime(c.time, problem);
    std::ostringstream errors;
    ASSERT_EQ(exportChart(t.program, {t.dir / "out.png", "Sun", 0, 0}, errors), 0) << c.time << ": " << errors.str();
    EXPECT_EQ(t.program.selection.kind, 3) << c.time;
    const FieldView finder = currentFinderView(t.program.chart, t.program.scopes);
    EXPECT_LT(testing::separationDegrees(finder.centreRa, finder.centreDec, c.ra, c.dec), 0.5)
        << c.time << ": " << finder.centreRa << " " << finder.centreDec;
  }
}

TEST(ChartExport, AStarOrAPositionIsMarkedOnTheChartAndAStarHasItsPage) {
  struct Case {
    std::optional<std::string> target;
    double ra, dec;
    std::int16_t pageKind;
    const char* pageLine;  // in the information box's first lines, "" for none
  };
  const Case cases[] = {
      {"Acrux", 12.4433, -63.0991, 2, "Acrux"},
      {"Jupiter", 0, 0, 3, "Jupiter"},
      {std::nullopt, 5.5, 80.0, 0, ""},
      {std::nullopt, 12.2, -60.0, 0, ""},
  };
  for (const Case& c : cases) {
    const std::string name = c.target.value_or("a position");
    testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
    std::ostringstream errors;
    ASSERT_EQ(exportChart(t.program, {t.dir / "out.png", c.target, c.ra, c.dec}, errors), 0) << name;
    EXPECT_EQ(t.program.selection.kind, c.pageKind) << name;
    std::string row;
    for (int r = 47; r <= 50; ++r) row += t.screen.screen.textGrid().rowText(r);
    EXPECT_NE(row.find(c.pageLine), std::string::npos) << name << ": " << row;
    // The mark: ticks round the target's pixel, on the black of the chart.
    const FieldView finder = currentFinderView(t.program.chart, t.program.scopes);
    const std::optional<PixelPoint> at =
        mainChartPixel(mainChartMapping(t.program.chart), {finder.centreRa, finder.centreDec});
    ASSERT_TRUE(at && insideMainChart(*at)) << name;
    int ticks = 0;
    for (const PixelPoint p : targetMarkPixels(*at)) ticks += t.screen.screen.pixel(p.x, p.y) == kTargetMarkColour;
    EXPECT_GE(ticks, 8) << name;
  }
}

}  // namespace
}  // namespace noctavel
