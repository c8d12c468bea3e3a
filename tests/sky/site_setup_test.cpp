// site.sav: written and read back, and refused whole when damaged.

#include <gtest/gtest.h>

#include <fstream>

#include "common/errors.h"
#include "sky/site_setup.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

// Saves twice to the same path, first a fixed time and then one that follows the clock, so the
// second save must replace the first.
TEST(SiteSetupFile, WhatIsSavedIsReadBack) {
  test_support::TempDir dir;
  std::string problem;
  SiteSetup saved{{-33.8675, 151.2069, 58}, *parseTime("2026-12-23T22:00+11:00", problem)};
  saveSiteSetup(dir.path() / kSiteFileName, saved);
  SiteSetup read;
  loadSiteSetup(dir.path() / kSiteFileName, read);
  EXPECT_DOUBLE_EQ(read.site.latitude, -33.8675);
  EXPECT_DOUBLE_EQ(read.site.longitude, 151.2069);
  EXPECT_DOUBLE_EQ(read.site.elevation, 58);
  EXPECT_EQ(read.time.text, "2026-12-23T22:00+11:00");
  EXPECT_EQ(read.time.fixedUtc, saved.time.fixedUtc);

  saved.time = *parseTime("now", problem);
  saveSiteSetup(dir.path() / kSiteFileName, saved);
  // `read` still holds the fixed time from the first load, so the check below passes only if this
  // load overwrites it.
  loadSiteSetup(dir.path() / kSiteFileName, read);
  EXPECT_TRUE(read.time.followsClock);
}

TEST(SiteSetupFile, ADamagedFileLeavesTheSiteInEffect) {
  test_support::TempDir dir;
  struct Case {
    const char* content;
    int code;
  };
  // The four lines are latitude, longitude, elevation and time. Too few lines, a word in place of
  // a number, and a well-formed value that is out of range or no real date each have their own
  // code.
  const Case cases[] = {
      {"51.5\r\n0\r\n", ErrorCode::kReadPastEndOfFile},
      {"", ErrorCode::kReadPastEndOfFile},
      {"north\r\n0\r\n0\r\nnow\r\n", ErrorCode::kTypeMismatch},
      {"95\r\n0\r\n0\r\nnow\r\n", ErrorCode::kCorruptFile},
      {"45\r\n200\r\n0\r\nnow\r\n", ErrorCode::kCorruptFile},
      {"45\r\n10\r\n0\r\n2026-02-30T10:00Z\r\n", ErrorCode::kCorruptFile},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the load.
    std::ofstream(dir.path() / kSiteFileName, std::ios::binary) << c.content;
    SiteSetup setup{{10, 20, 30}, {}};
    try {
      loadSiteSetup(dir.path() / kSiteFileName, setup);
      ADD_FAILURE() << c.content;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), c.code) << c.content;
    }
    // The last row has a valid latitude of 45 and fails only at its time, so finding 10 here shows
    // that nothing is assigned until the whole file has been accepted.
    EXPECT_DOUBLE_EQ(setup.site.latitude, 10);
    EXPECT_DOUBLE_EQ(setup.site.longitude, 20);
  }
}

}  // namespace
}  // namespace noctavel
