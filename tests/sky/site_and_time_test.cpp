// Reading sites and times as typed on the command line and in the dialog.

#include <gtest/gtest.h>

#include "sky/observing_site.h"
#include "sky/observing_time.h"
#include "sky/sky_page_line.h"
#include "output/page_caption.h"

#include <array>

namespace noctavel {
namespace {

// Runs each row through parseSite and checks both outcomes: an accepted text gives a site, a
// refused one gives no value and leaves a reason in `problem`.
TEST(SiteText, ReadsLatitudeLongitudeAndElevation) {
  struct Case {
    const char* text;
    bool ok;
    double latitude, longitude, elevation;
  };
  // The limits themselves are accepted (90 and 180) and the values just past them are not. An
  // elevation left out reads as 0, and a blank after the comma or a leading plus does no harm.
  // "nan" needs its own row because it compares false with both ends of a range, and "1e400"
  // because it overflows a double.
  const Case cases[] = {
      {"51.48,-0.0015,46", true, 51.48, -0.0015, 46}, {"-33.87, 151.21", true, -33.87, 151.21, 0},
      {"90,180", true, 90, 180, 0},                    {"+10,-10,0", true, 10, -10, 0},
      {"90.01,0", false, 0, 0, 0},                     {"-91,0", false, 0, 0, 0},
      {"0,180.5", false, 0, 0, 0},                     {"0,-181", false, 0, 0, 0},
      {"0,0,10000", false, 0, 0, 0},                   {"51.5", false, 0, 0, 0},
      {"51.5,0,0,0", false, 0, 0, 0},                  {"a,b", false, 0, 0, 0},
      {"51.5x,0", false, 0, 0, 0},                     {"nan,0", false, 0, 0, 0},
      {"", false, 0, 0, 0},                            {"1e400,0", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto site = parseSite(c.text, problem);
    EXPECT_EQ(site.has_value(), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_FALSE(problem.empty()) << c.text;
    }
    // EXPECT lets the test go on after a failure, so an empty result must not be dereferenced
    // here.
    if (site && c.ok) {
      EXPECT_DOUBLE_EQ(site->latitude, c.latitude);
      EXPECT_DOUBLE_EQ(site->longitude, c.longitude);
      EXPECT_DOUBLE_EQ(site->elevation, c.elevation);
    }
  }
}

// The expected values are seconds since 1970 in UTC, so the zone typed is subtracted: 22:00+01:00
// and 15:30-05:30 both come to 21:00Z, 1798059600.
TEST(TimeText, ReadsDatesTimesAndZones) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t utc;
  };
  // 2100 is divisible by 100 but not by 400, so it has no 29 February, while 2024 has one. The
  // rows at the two ends, 1900-01-01T00:00Z and 2100-12-31T23:59:59Z, are the first and last times
  // shown to be accepted.
  const Case cases[] = {
      {"2026-12-23T21:00Z", true, 1798059600},
      {"2026-12-23T21:00:30Z", true, 1798059630},
      {"2026-12-23T22:00+01:00", true, 1798059600},
      {"2026-12-23T15:30-05:30", true, 1798059600},
      {"2024-02-29T00:00Z", true, 1709164800},
      {"1900-01-01T00:00Z", true, -2208988800},
      {"2100-12-31T23:59:59Z", true, 4133980799},
      {"2023-02-29T00:00Z", false, 0},
      {"2100-02-29T00:00Z", false, 0},
      {"2026-13-01T00:00Z", false, 0},
      {"2026-04-31T00:00Z", false, 0},
      {"2026-01-01T24:00Z", false, 0},
      {"2026-01-01T12:60Z", false, 0},
      {"2026-01-01T12:00:61Z", false, 0},
      {"2026-01-01T12:00+15:00", false, 0},
      {"1899-12-31T23:00Z", false, 0},
      {"2101-01-01T00:00Z", false, 0},
      {"2026-1-01T12:00Z", false, 0},
      {"2026-01-01T12:00Zjunk", false, 0},
      {"yesterday", false, 0},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto time = parseTime(c.text, problem);
    EXPECT_EQ(time.has_value(), c.ok) << c.text;
    if (time && c.ok) {
      EXPECT_FALSE(time->followsClock);
      EXPECT_EQ(time->fixedUtc, c.utc) << c.text;
      // The text is kept as typed, zone included, and not rewritten in UTC.
      EXPECT_EQ(time->text, c.text);
    }
    if (!c.ok) {
      EXPECT_FALSE(problem.empty()) << c.text;
    }
  }
}

TEST(TimeText, NowFollowsTheClockAndLocalTimesShowInTheirZone) {
  std::string problem;
  auto now = parseTime("NOW", problem);
  ASSERT_TRUE(now);
  EXPECT_TRUE(now->followsClock);
  EXPECT_EQ(skyInstant({{}, *now}, false, 1234), 1234);

  auto fixed = parseTime("2026-12-23T22:05+01:00", problem);
  EXPECT_EQ(skyInstant({{}, *fixed}, false, 1234), 1798059900);
  EXPECT_EQ(localClockText(fixed->fixedUtc, 60), "22:05");
  const std::tm day = chartDate(fixed->fixedUtc, 60);
  EXPECT_EQ((std::array{day.tm_year + 1900, day.tm_mon + 1, day.tm_mday}), (std::array{2026, 12, 23}));
  EXPECT_EQ(localClockText(fixed->fixedUtc, -600), "11:05");
  const std::tm first = chartDate(-2208988800, 0);
  EXPECT_EQ((std::array{first.tm_year + 1900, first.tm_mon + 1, first.tm_mday}), (std::array{1900, 1, 1}));
}

}  // namespace
}  // namespace noctavel
