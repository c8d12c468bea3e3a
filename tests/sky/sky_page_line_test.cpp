// The page lines of the sky at the set time.

#include <gtest/gtest.h>

#include "sky/body_page_lines.h"
#include "sky/sky_page_line.h"

namespace noctavel {
namespace {

// Checks the wording for a star that rises and sets, one that never sets and one that never rises,
// then the length of the lines for the solar system bodies.
TEST(SkyPageLine, FitsTheInformationBoxAndSaysWhatHappens) {
  std::string problem;
  SiteSetup london{{51.48, 0, 0}, *parseTime("2026-12-23T21:00Z", problem)};
  const std::int64_t at = london.time.fixedUtc;
  const std::string betelgeuse = fixedPositionSkyLine({5.9195, 7.4071}, london, at);
  // Hour angle -2.75 h: altitude 34.4, azimuth 127 (worked by hand).
  EXPECT_EQ(betelgeuse.substr(0, 16), "Alt  34 Az 127  ");
  EXPECT_NE(betelgeuse.find("R17:"), std::string::npos) << betelgeuse;
  // At latitude 51.48 a star stays up all day when its declination is above 90 - 51.48 = 38.52,
  // and never rises when it is below -38.52; 89.2641 and -52.6957 fall well inside those cases.
  EXPECT_NE(fixedPositionSkyLine({2.5303, 89.2641}, london, at).find("Circumpolar T"), std::string::npos);
  EXPECT_NE(fixedPositionSkyLine({6.3992, -52.6957}, london, at).find("Never rises"), std::string::npos);
  for (SolarSystemBody body : kSolarSystemBodies) {
    const BodyPageLines lines = bodyPageLines(body, london, at);
    for (const std::string& line : {lines.name, lines.magnitude, lines.size, lines.sky})
      EXPECT_LE(line.size(), 40u) << line;
  }
}

TEST(SkyPageLine, ReproducibleRunsNeverReadTheClock) {
  std::string problem;
  SiteSetup now{{}, *parseTime("now", problem)};
  EXPECT_EQ(skyInstant(now, false, 12345), 12345);
  // With the flag set, "now" gives the fixed default time and the 12345 passed in is ignored.
  EXPECT_EQ(skyInstant(now, true, 12345), parseTime(kHeadlessDefaultTime, problem)->fixedUtc);
  SiteSetup fixed{{}, *parseTime("2030-01-01T00:00Z", problem)};
  EXPECT_EQ(skyInstant(fixed, false, 12345), fixed.time.fixedUtc);
}

}  // namespace
}  // namespace noctavel
