// The committed source tables are what tools/extract makes of the fetched
// packages, byte for byte (when the packages are at hand).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogue/catalogue_fixture.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

namespace fs = std::filesystem;


TEST(CommittedTables, ReExtractingGivesTheSameBytes) {
  const char* cache = std::getenv("NOCTAVEL_SOURCE_CACHE");
  const char* home = std::getenv("HOME");
  const fs::path folder = cache ? fs::path(cache) : fs::path(home ? home : "") / ".cache" / "noctavel-sources";
  if (!fs::exists(folder / "d3-celestial") || !fs::exists(folder / "stellarium-data")) {
    GTEST_SKIP() << "no fetched sources in " << folder;
  }
  const fs::path data = fs::path(NOCTAVEL_TEST_FIXTURES).parent_path().parent_path() / "data";
  testing::TemporaryFolder out;
  const std::string command = std::string(NOCTAVEL_EXTRACT_TOOL) + " --cache '" + folder.string() + "' --inputs '" +
                              (data / "sources").string() + "' --data '" + out.path().string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"sources/bright_stars.tsv", "sources/star_names.tsv", "sources/deep_sky.tsv",
                           "sources/deep_sky_names.tsv", "sources/faint_stars.tsv.gz", "sources/constellation_lines.tsv",
                           "sources/constellation_borders.tsv", "constell.dat", "showcon.dat"}) {
    EXPECT_TRUE(test_support::readText(out.path() / name) == test_support::readText(data / name))
        << name << " differs from a fresh extract";
  }
}

}  // namespace
}  // namespace noctavel
