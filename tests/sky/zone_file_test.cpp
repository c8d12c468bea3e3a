// Zones read from their own files of the system's database: the offsets
// against the C library's own reading of the same files, local times at
// changes of unusual size, the names that are no zone, and damaged files.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "sky/time_zone.h"
#include "sky/zone_file.h"

namespace noctavel {
namespace {

TEST(ZoneFile, OffsetsAgreeWithTheCLibrarysReadingOfTheSameFiles) {
  const char* const zones[] = {"Europe/London",  "America/New_York", "Australia/Sydney", "Australia/Lord_Howe",
                               "Asia/Kathmandu", "Pacific/Apia",     "America/Sao_Paulo", "Africa/Casablanca",
                               "Asia/Tehran",    "Pacific/Chatham",  "US/Eastern",        "Etc/GMT+5"};
  const std::string before = std::getenv("TZ") ? std::getenv("TZ") : "";
  const bool hadTz = std::getenv("TZ") != nullptr;
  for (const char* name : zones) {
    std::string problem;
    const auto zone = TimeZone::named(name, problem);
    ASSERT_TRUE(zone) << name << ": " << problem;
    ::setenv("TZ", (std::string(":") + name).c_str(), 1);
    ::tzset();
    // Every 5 days and 7 hours from 1970 to 2037, the files' own years.
    for (std::time_t t = 0; t < 2145916800; t += 5 * 86400 + 7 * 3600) {
      std::tm local{};
      ASSERT_TRUE(::localtime_r(&t, &local));
      ASSERT_EQ(zone->offsetMinutesAt(t), local.tm_gmtoff / 60) << name << " at " << t;
    }
  }
  if (hadTz) ::setenv("TZ", before.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
}

TEST(ZoneFile, LocalTimesAtHalfHourAndWholeDayChanges) {
  struct Case {
    const char* zone;
    std::int64_t local;  // seconds on the local clock since 1970-01-01 00:00
    int count;
    std::int64_t first, second;
  };
  constexpr std::int64_t h = 3600;
  // Lord Howe goes back half an hour at 02:00 on 2026-04-05 (to 01:30) and
  // forward at 02:00 on 2026-10-04 (to 02:30); Apia left out 2011-12-30.
  constexpr std::int64_t apr5 = 1775347200, oct4 = 1791072000, dec30 = 1325203200;
  const Case cases[] = {
      {"Australia/Lord_Howe", apr5 + 1 * h + 45 * 60, 2, apr5 + 1 * h + 45 * 60 - 11 * h,
       apr5 + 1 * h + 45 * 60 - 10 * h - 30 * 60},
      {"Australia/Lord_Howe", apr5 + 1 * h + 29 * 60, 1, apr5 + 1 * h + 29 * 60 - 11 * h,
       apr5 + 1 * h + 29 * 60 - 11 * h},
      {"Australia/Lord_Howe", oct4 + 2 * h + 15 * 60, 0, 0, 0},
      {"Australia/Lord_Howe", oct4 + 2 * h + 30 * 60, 1, oct4 + 2 * h + 30 * 60 - 11 * h,
       oct4 + 2 * h + 30 * 60 - 11 * h},
      {"Pacific/Apia", dec30 + 12 * h, 0, 0, 0},
      {"Pacific/Apia", dec30 - 1, 1, dec30 - 1 + 10 * h, dec30 - 1 + 10 * h},
      {"Pacific/Apia", dec30 + 24 * h, 1, dec30 + 24 * h - 14 * h, dec30 + 24 * h - 14 * h},
  };
  for (const Case& c : cases) {
    std::string problem;
    const auto zone = TimeZone::named(c.zone, problem);
    ASSERT_TRUE(zone) << c.zone;
    const TimeZone::LocalInstants got = zone->instantsOfLocal(c.local);
    EXPECT_EQ(got.count, c.count) << c.zone << " " << c.local;
    if (c.count > 0) {
      EXPECT_EQ(got.first, c.first) << c.zone << " " << c.local;
      EXPECT_EQ(got.second, c.second) << c.zone << " " << c.local;
    }
  }
}

TEST(ZoneFile, FilesBesideTheZonesAndMisshapenNamesAreNoZones) {
  struct Case {
    const char* name;
    bool zone;
  };
  const Case cases[] = {{"America/Indiana/Knox", true}, {"GB", true},          {"Etc/GMT-14", true},
                        {"Europe", false},             {"Europe/", false},     {"Europe//London", false},
                        {"./Europe/London", false},    {"Europe/../Etc/UTC", false}, {"posixrules", false},
                        {"posix/Europe/London", false}, {"right/UTC", false},  {"Factory", false},
                        {"zone.tab", false},           {"leapseconds", false}, {"tzdata.zi", false},
                        {"europe/london", false},      {"Europe/London\n", false}};
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(TimeZone::named(c.name, problem).has_value(), c.zone) << c.name;
  }
}

TEST(ZoneFile, ADamagedFileIsNoZone) {
  std::ifstream in(std::string(kZoneDirectory) + "/Europe/London", std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  const std::string whole = read.str();
  ASSERT_GT(whole.size(), 1000u);
  const auto zone = zoneFromFileBytes(whole);
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->offsetSecondsAt(1784000000), 3600);  // July 2026

  std::string badMagic = whole;
  badMagic[0] = 'X';
  std::string badType = whole;  // the first change of the 64-bit part names a type beyond the table
  const std::size_t secondHeader = whole.find("TZif", 4);
  ASSERT_NE(secondHeader, std::string::npos);
  const auto count = [&](std::size_t at) {
    return (static_cast<unsigned char>(whole[at]) << 24) | (static_cast<unsigned char>(whole[at + 1]) << 16) |
           (static_cast<unsigned char>(whole[at + 2]) << 8) | static_cast<unsigned char>(whole[at + 3]);
  };
  const std::size_t changes = count(secondHeader + 32);
  ASSERT_GT(changes, 0u);
  badType[secondHeader + 44 + changes * 8] = static_cast<char>(200);
  const std::string cases[] = {"", whole.substr(0, 43), whole.substr(0, secondHeader), whole.substr(0, secondHeader + 60),
                               whole.substr(0, whole.size() - 200), badMagic, badType};
  for (const std::string& bytes : cases) EXPECT_FALSE(zoneFromFileBytes(bytes)) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace noctavel
