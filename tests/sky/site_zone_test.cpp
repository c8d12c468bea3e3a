// The site's time zone: names of the system's database, local times typed
// on its clock (and refused at a change), the night and the page times in
// the offset of each event, and site.sav with and without a zone.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/errors.h"
#include "sky/body_page_lines.h"
#include "sky/night_events.h"
#include "sky/site_setup.h"
#include "sky/sky_page_line.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

TimeZone zoneNamed(const char* name) {
  std::string problem;
  auto zone = TimeZone::named(name, problem);
  EXPECT_TRUE(zone) << name << ": " << problem;
  return zone.value_or(TimeZone::fixed(0));
}

std::int64_t utcOf(const char* text) {
  std::string problem;
  return parseTime(text, TimeZone::fixed(0), problem)->fixedUtc;
}

TEST(SiteZone, NamesOfTheDatabaseAndFixedOffsetsAreZones) {
  struct Case {
    const char* name;
    bool ok;
  };
  const Case cases[] = {{"Europe/London", true},  {"Australia/Sydney", true}, {"America/Argentina/Buenos_Aires", true},
                        {"Etc/UTC", true},        {"+05:30", true},           {"-14:00", true},
                        {"+14:30", false},        {"Mars/Olympus", false},    {"", false},
                        {"../../etc/passwd", false}, {"/usr/share/zoneinfo/UTC", false}, {"Europe/London x", false}};
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(TimeZone::named(c.name, problem).has_value(), c.ok) << c.name;
    if (!c.ok) {
      EXPECT_FALSE(problem.empty()) << c.name;
    }
  }
  // The offsets in force: summer and winter in each hemisphere.
  EXPECT_EQ(zoneNamed("Europe/London").offsetMinutesAt(utcOf("2026-01-15T12:00Z")), 0);
  EXPECT_EQ(zoneNamed("Europe/London").offsetMinutesAt(utcOf("2026-07-15T12:00Z")), 60);
  EXPECT_EQ(zoneNamed("Australia/Sydney").offsetMinutesAt(utcOf("2026-01-15T12:00Z")), 660);
  EXPECT_EQ(zoneNamed("Australia/Sydney").offsetMinutesAt(utcOf("2026-07-15T12:00Z")), 600);
  EXPECT_EQ(zoneNamed("Asia/Kolkata").offsetMinutesAt(utcOf("1990-07-15T12:00Z")), 330);
  EXPECT_EQ(zoneNamed("-03:30").offsetMinutesAt(0), -210);
}

TEST(SiteZone, TimesWithoutAnOffsetAreOnTheSitesClock) {
  struct Case {
    const char* text;
    const char* zone;
    bool ok;
    const char* utc;    // the instant meant
    const char* saved;  // as site.sav keeps it
  };
  const Case cases[] = {
      {"2026-01-15T22:00", "Australia/Sydney", true, "2026-01-15T11:00Z", "2026-01-15T22:00+11:00"},
      {"2026-07-15T22:00", "Australia/Sydney", true, "2026-07-15T12:00Z", "2026-07-15T22:00+10:00"},
      {"2026-07-15T22:00", "Europe/London", true, "2026-07-15T21:00Z", "2026-07-15T22:00+01:00"},
      {"2026-01-15T11:00Z", "Australia/Sydney", true, "2026-01-15T11:00Z", "2026-01-15T11:00Z"},
      // The clocks jump from 01:00 to 02:00 on 29 March, back from 02:00 to
      // 01:00 on 25 October.
      {"2026-03-29T01:30", "Europe/London", false, nullptr, nullptr},
      {"2026-10-25T01:30", "Europe/London", false, nullptr, nullptr},
      {"2026-10-25T01:30+01:00", "Europe/London", true, "2026-10-25T00:30Z", "2026-10-25T01:30+01:00"},
      {"2026-10-25T01:30+00:00", "Europe/London", true, "2026-10-25T01:30Z", "2026-10-25T01:30+00:00"},
      {"2026-01-01T12:00+14:30", "Etc/UTC", false, nullptr, nullptr},
      {"2026-01-01T12:00+14:00", "Etc/UTC", true, "2025-12-31T22:00Z", "2026-01-01T12:00+14:00"},
      // The years are those of UT.
      {"1900-01-01T00:30+01:00", "Etc/UTC", false, nullptr, nullptr},
      {"1900-01-01T00:30", "Europe/Berlin", false, nullptr, nullptr},
      {"2101-01-01T08:00", "Australia/Sydney", true, "2100-12-31T21:00Z", "2101-01-01T08:00+11:00"},
      {"2100-12-31T20:00-05:00", "Etc/UTC", false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto time = parseTime(c.text, zoneNamed(c.zone), problem);
    EXPECT_EQ(time.has_value(), c.ok) << c.text << " " << c.zone << ": " << problem;
    if (!time || !c.ok) {
      EXPECT_FALSE(problem.empty());
      EXPECT_LE(problem.size(), 29u) << problem;
      continue;
    }
    EXPECT_EQ(time->fixedUtc, utcOf(c.utc)) << c.text << " " << c.zone;
    EXPECT_EQ(time->text, c.saved) << c.text << " " << c.zone;
  }
}

TEST(SiteZone, TheNightIsNoonToNoonOnTheSitesClockAcrossAChange) {
  // London, the night of 28 to 29 March 2026: from 12:00 GMT to 12:00 BST,
  // 23 hours.
  const NightWindow night = nightHolding(utcOf("2026-03-28T21:00Z"), zoneNamed("Europe/London"));
  EXPECT_EQ(night.start, utcOf("2026-03-28T12:00Z"));
  EXPECT_EQ(night.end, utcOf("2026-03-29T11:00Z"));
  // Sydney at 22:00 on 15 January (11:00 UT) is in the night of 15 to 16
  // January there.
  const NightWindow sydney = nightHolding(utcOf("2026-01-15T11:00Z"), zoneNamed("Australia/Sydney"));
  EXPECT_EQ(sydney.start, utcOf("2026-01-15T01:00Z"));
  EXPECT_EQ(sydney.end, utcOf("2026-01-16T01:00Z"));
}

TEST(SiteZone, EachTimeOfAPageLineIsInTheOffsetInForceThen) {
  // London, 28 March 2026 at 21:00 GMT: the Sun rises at 05:42 GMT next
  // morning, which the clocks then show as 06:42 BST; it set at 18:26 GMT
  // (ERFA's Sun stands 50' down at 05:42 and 18:26-18:27).
  SiteSetup london{{51.4779, -0.0015, 46}, {}, zoneNamed("Europe/London")};
  std::string problem;
  london.time = *parseTime("2026-03-28T21:00", london.zone, problem);
  const std::string sun = bodyPageLines(SolarSystemBody::Sun, london, london.time.fixedUtc).sky;
  EXPECT_NE(sun.find("R06:4"), std::string::npos) << sun;
  EXPECT_NE(sun.find("S18:2"), std::string::npos) << sun;
  // The zone of the site, not the offset the time was typed with.
  london.time = *parseTime("2026-03-28T22:00+01:00", london.zone, problem);
  EXPECT_EQ(bodyPageLines(SolarSystemBody::Sun, london, london.time.fixedUtc).sky, sun);
}

TEST(SiteZone, SydneysJupiterIsOfSydneysNight) {
  // 22:00 in Sydney on 15 January 2026: Jupiter, five days after
  // opposition, rose in the evening (19:41 AEDT) and culminates after
  // midnight; the times on Sydney's clock.
  SiteSetup sydney{{-33.9, 151.2, 0}, {}, zoneNamed("Australia/Sydney")};
  std::string problem;
  sydney.time = *parseTime("2026-01-15T11:00Z", sydney.zone, problem);
  const std::string jupiter = bodyPageLines(SolarSystemBody::Jupiter, sydney, sydney.time.fixedUtc).sky;
  const NightWindow night = nightHolding(sydney.time.fixedUtc, sydney.zone);
  const BodyState state = bodyState(SolarSystemBody::Jupiter, julianDay(sydney.time.fixedUtc), sydney.site);
  const NightEvents events = bodyNightEvents(state, sydney.site, sydney.time.fixedUtc, night);
  ASSERT_TRUE(events.rise && events.transit && events.set);
  EXPECT_LT(*events.rise, sydney.time.fixedUtc) << "up at 22:00: the rising of the evening";
  EXPECT_GT(*events.rise, night.start);
  EXPECT_GT(*events.transit, sydney.time.fixedUtc);
  EXPECT_EQ(jupiter.substr(16, 1), "R");
  EXPECT_EQ(jupiter.substr(17, 5), localClockText(*events.rise + 30, 660));
  EXPECT_EQ(jupiter.substr(17, 2), "19") << jupiter;
}

TEST(SiteZone, HeadlessRunsShowNineInTheEveningOnTheSitesClock) {
  std::string problem;
  SiteSetup sydney{{-33.9, 151.2, 0}, *parseTime("now", problem), zoneNamed("Australia/Sydney")};
  EXPECT_EQ(skyInstant(sydney, true, 12345), utcOf("2026-01-15T10:00Z"));
  SiteSetup london{{51.48, 0, 0}, *parseTime("now", problem), zoneNamed("Europe/London")};
  EXPECT_EQ(skyInstant(london, true, 12345), utcOf("2026-01-15T21:00Z"));
  EXPECT_EQ(skyInstant(london, false, 12345), 12345);
}

TEST(SiteZoneFile, AFileWithoutAZoneIsReadAsBeforeAndANewOneKeepsItsInstantForAnyReader) {
  test_support::TempDir dir;
  const auto file = dir.path() / kSiteFileName;
  // A file of the four lines: a local time of the machine's zone.
  std::ofstream(file, std::ios::binary) << " 51.5 \r\n 0 \r\n 10 \r\n2026-07-01T22:00\r\n";
  SiteSetup old;
  loadSiteSetup(file, old);
  std::string problem;
  EXPECT_EQ(old.zone, TimeZone::machine());
  EXPECT_EQ(old.time.fixedUtc, parseTime("2026-07-01T22:00", TimeZone::machine(), problem)->fixedUtc);
  EXPECT_DOUBLE_EQ(old.site.elevation, 10);

  // Written back: the zone on a fifth line, the time with its offset.
  SiteSetup sydney{{-33.9, 151.2, 40}, {}, zoneNamed("Australia/Sydney")};
  sydney.time = *parseTime("2026-01-15T22:00", sydney.zone, problem);
  saveSiteSetup(file, sydney);
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "-33.9 \r\n 151.2 \r\n 40 \r\n2026-01-15T22:00+11:00\r\nAustralia/Sydney\r\n");
  SiteSetup read;
  loadSiteSetup(file, read);
  EXPECT_EQ(read.zone.name(), "Australia/Sydney");
  EXPECT_EQ(read.time.fixedUtc, sydney.time.fixedUtc);
  // The first four lines alone (as a reader that knows no zones takes them)
  // mean the same instant.
  std::ofstream(file, std::ios::binary) << "-33.9 \r\n 151.2 \r\n 40 \r\n2026-01-15T22:00+11:00\r\n";
  loadSiteSetup(file, read);
  EXPECT_EQ(read.time.fixedUtc, sydney.time.fixedUtc);
}

TEST(SiteZoneFile, AZoneTheSystemDoesNotKnowIsRefusedAndNothingChanges) {
  test_support::TempDir dir;
  const auto file = dir.path() / kSiteFileName;
  std::ofstream(file, std::ios::binary) << "-33.9\r\n151.2\r\n40\r\nnow\r\nMars/Olympus\r\n";
  SiteSetup setup{{10, 20, 30}, {}, zoneNamed("Europe/Paris")};
  try {
    loadSiteSetup(file, setup);
    ADD_FAILURE() << "read";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kCorruptFile);
    EXPECT_NE(std::string(error.what()).find("Mars/Olympus"), std::string::npos) << error.what();
  }
  EXPECT_DOUBLE_EQ(setup.site.latitude, 10);
  EXPECT_EQ(setup.zone.name(), "Europe/Paris");
}

}  // namespace
}  // namespace noctavel
