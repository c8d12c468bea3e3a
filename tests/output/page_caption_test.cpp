#include "output/page_caption.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

TEST(PageCaption, TheSiteInHundredthsOfADegreeWithItsHemispheres) {
  const struct {
    ObservingSite site;
    const char* text;
  } cases[] = {
      {{51.4779, -0.0015, 46}, "51.48\u00b0 N 0.00\u00b0 E"},
      {{-33.87, 151.21, 0}, "33.87\u00b0 S 151.21\u00b0 E"},
      {{40.7128, -74.006, 10}, "40.71\u00b0 N 74.01\u00b0 W"},
      {{-0.004, -180, 0}, "0.00\u00b0 N 180.00\u00b0 W"},
  };
  for (const auto& c : cases) EXPECT_EQ(captionSite(c.site), c.text) << c.text;
}

// The second line: the site, the local date and time, the offset in force
// and the zone (not repeated when the zone is only an offset).
TEST(PageCaption, TheSecondLineTellsWhereAndWhen) {
  ChartView chart;
  chart.fieldRa = 5.588;
  chart.fieldDec = -5.39;
  ScopeSetup scopes{"5", "IR", 8, "1", "R", 10};
  std::tm local{};
  local.tm_year = 126;
  local.tm_mon = 0;
  local.tm_mday = 15;
  local.tm_hour = 22;
  local.tm_min = 5;
  const struct {
    int offset;
    const char* zone;
    const char* line;
  } cases[] = {
      {660, "Australia/Sydney", "Site 33.87\u00b0 S 151.21\u00b0 E \u00b7 2026-01-15 22:05 +11:00 Australia/Sydney"},
      {330, "+05:30", "Site 33.87\u00b0 S 151.21\u00b0 E \u00b7 2026-01-15 22:05 +05:30"},
      {-300, "America/New_York", "Site 33.87\u00b0 S 151.21\u00b0 E \u00b7 2026-01-15 22:05 -05:00 America/New_York"},
  };
  for (const auto& c : cases) {
    const std::string caption = pageCaption(chart, scopes, {{-33.87, 151.21, 0}, local, c.offset, c.zone});
    const std::size_t newline = caption.find('\n');
    ASSERT_NE(newline, std::string::npos) << caption;
    EXPECT_EQ(caption.substr(0, newline),
              "Views centred on R.A. 5h 35.3m, Dec. -5\u00b0 23' \u00b7 Finder 5\u00b0 inverted and reversed \u00b7 Main 1\u00b0 "
              "reversed");
    EXPECT_EQ(caption.substr(newline + 1), c.line);
  }
}

}  // namespace
}  // namespace noctavel
