#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  // --headless and --script appear together because each is refused without the other, as a later
  // test checks.
  const char* argv[] = {"noctavel", "--data", "d", "--scale", "3", "--fullscreen", "--no-mouse",
                        "--printer", "p.prn", "--headless", "--script", "s.nvs"};
  const auto parsed = parseCommandLine(12, argv);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  const auto& options = std::get<CommandLine>(parsed);
  EXPECT_EQ(options.dataDir, std::filesystem::path("d"));
  EXPECT_EQ(options.scale, 3);
  EXPECT_TRUE(options.fullscreen && options.noMouse && options.headless);
  EXPECT_EQ(options.printer, std::filesystem::path("p.prn"));
  EXPECT_EQ(options.script, std::filesystem::path("s.nvs"));
}

TEST(CommandLine, ReadsTheSiteAndTime) {
  const char* argv[] = {"noctavel", "--site", "-33.87,151.21,58", "--time", "2026-12-23T22:00+11:00"};
  const auto parsed = parseCommandLine(5, argv);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  const auto& options = std::get<CommandLine>(parsed);
  ASSERT_TRUE(options.site && options.time);
  EXPECT_DOUBLE_EQ(options.site->latitude, -33.87);
  EXPECT_DOUBLE_EQ(options.site->elevation, 58);
  // 22:00 at +11:00 is 11:00 UTC on the same day, and fixedUtc counts seconds since 1970: the
  // offset is subtracted, not added.
  EXPECT_EQ(options.time->fixedUtc, 1798023600);
}

TEST(CommandLine, ATimeWithoutAnOffsetIsOnTheClockOfTheZoneGivenBeforeOrAfterIt) {
  // 22:00 in Sydney on 15 January 2026 is 11:00 UT (AEDT, +11:00).
  for (const auto& argv : std::vector<std::vector<const char*>>{
           {"noctavel", "--zone", "Australia/Sydney", "--time", "2026-01-15T22:00"},
           {"noctavel", "--time", "2026-01-15T22:00", "--zone", "Australia/Sydney"}}) {
    const auto parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    const auto& options = std::get<CommandLine>(parsed);
    ASSERT_TRUE(options.zone && options.time);
    EXPECT_EQ(options.zone->name(), "Australia/Sydney");
    EXPECT_EQ(options.time->fixedUtc, 1768474800);
  }
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<const char*>> bad = {
      {"noctavel", "--colour"}, {"noctavel", "--scale", "0"}, {"noctavel", "--scale", "2x"},
      {"noctavel", "--data"},   {"noctavel", "--headless"},   {"noctavel", "--script", "s"},
      {"noctavel", "--site", "91,0"}, {"noctavel", "--site", "10"}, {"noctavel", "--time", "2026-02-30T10:00"},
      {"noctavel", "--time"}, {"noctavel", "--zone", "Mars/Olympus"}, {"noctavel", "--zone"},
      {"noctavel", "--zone", "Europe/London", "--time", "2026-03-29T01:30"},
      {"noctavel", "--time", "2026-01-01T12:00+14:30"},
  };
  for (const auto& argv : bad) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parseCommandLine(static_cast<int>(argv.size()), argv.data())))
        << argv[1];
  }
}

TEST(CommandLine, AnExportNamesItsFileAndWhereTheViewsGo) {
  const char* byName[] = {"noctavel", "--export", "m42.pdf", "--target", "M42"};
  // std::get throws if the parser returned a refusal, which fails the test without a separate
  // check.
  const auto named = std::get<CommandLine>(parseCommandLine(5, byName));
  EXPECT_EQ(named.exportFile, std::filesystem::path("m42.pdf"));
  EXPECT_EQ(named.target, "M42");
  // The file suffix is accepted in capitals and the declination with a plus sign.
  const char* byPosition[] = {"noctavel", "--export", "x.PNG", "--ra", "5.5", "--dec", "+41.25"};
  const auto placed = std::get<CommandLine>(parseCommandLine(7, byPosition));
  EXPECT_EQ(placed.ra, 5.5);
  EXPECT_EQ(placed.dec, 41.25);
}

TEST(CommandLine, RefusesExportsThatCannotBeDrawn) {
  // An export needs a .png or .pdf name and either a target or both coordinates, not a mixture.
  // "nan" needs its own case because it compares false with both limits, so a test for values
  // beyond them would let it through.
  const std::vector<std::vector<const char*>> bad = {
      {"noctavel", "--export", "x.png"},
      {"noctavel", "--export", "x.jpg", "--target", "M42"},
      {"noctavel", "--export", "x.png", "--ra", "5"},
      {"noctavel", "--export", "x.png", "--ra", "24.5", "--dec", "0"},
      {"noctavel", "--export", "x.png", "--ra", "5", "--dec", "-91"},
      {"noctavel", "--export", "x.png", "--ra", "5h", "--dec", "0"},
      {"noctavel", "--export", "x.png", "--ra", "nan", "--dec", "0"},
      {"noctavel", "--export", "x.png", "--target", "M42", "--ra", "5", "--dec", "0"},
      {"noctavel", "--target", "M42"},
      {"noctavel", "--export", "x.png", "--target", "M42", "--headless", "--script", "s"},
      {"noctavel", "--printer", "lp:-oraw"},
  };
  for (const auto& argv : bad) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parseCommandLine(static_cast<int>(argv.size()), argv.data())))
        << argv.size() << " " << argv.back();
  }
}

}  // namespace
}  // namespace noctavel
