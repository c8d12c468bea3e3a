// The constellation figure and boundary tables as the program reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <cmath>

#include "common/errors.h"
#include "sky/sky_polylines.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

namespace fs = std::filesystem;

// Reads the tables from the test data directory, so it checks the data as well as the reader.
TEST(SkyPolylines, TheBuiltTablesHoldEveryConstellationAndClosedBoundaries) {
  auto lines = readSkyPolylines(fs::path(NOCTAVEL_TEST_DATA_DIR) / kConstellationLinesFile);
  std::set<std::string> constellations;
  for (const SkyPolyline& line : lines) {
    // The key's first field, up to the tab, names the constellation. A figure may consist of
    // several polylines, and the set counts it once.
    constellations.insert(line.key.substr(0, line.key.find('\t')));
    EXPECT_GE(line.points.size(), 2u);
  }
  EXPECT_EQ(constellations.size(), 88u);
  // Orion's belt: the figure passes Alnitak, Alnilam and Mintaka (J2000).
  auto near = [&](double ra, double dec) {
    // The tolerances are close to an arcminute: 0.001 h is at most 0.9 arcminutes, and 0.01
    // degrees is 0.6.
    for (const SkyPolyline& line : lines)
      for (const EquatorialPosition& p : line.points)
        if (std::fabs(p.raHours - ra) < 0.001 && std::fabs(p.decDegrees - dec) < 0.01) return true;
    return false;
  };
  EXPECT_TRUE(near(5.6793, -1.9426));
  EXPECT_TRUE(near(5.6036, -1.2019));
  EXPECT_TRUE(near(5.5334, -0.2991));

  auto borders = readSkyPolylines(fs::path(NOCTAVEL_TEST_DATA_DIR) / kConstellationBordersFile);
  // An empty table would pass the loop below without checking anything.
  ASSERT_FALSE(borders.empty());
  for (const SkyPolyline& border : borders)
    for (size_t i = 1; i < border.points.size(); ++i) {
      // Divided into steps of at most a degree of arc.
      const EquatorialPosition& a = border.points[i - 1];
      const EquatorialPosition& b = border.points[i];
      // The remainder takes the short way round 0 h: from 23.98 h to 0.02 h is 0.04 h, or 0.6
      // degrees on the equator. The cosine narrows the step away from the equator.
      const double dRa = std::remainder(a.raHours - b.raHours, 24.0) * 15 * std::cos(a.decDegrees * M_PI / 180);
      // Treats the small step as flat; 1.05 leaves a little room above one degree.
      EXPECT_LT(std::hypot(dRa, a.decDegrees - b.decDegrees), 1.05) << border.key;
    }
}

TEST(SkyPolylines, BadTablesAreRefusedWithTheirErrorCode) {
  test_support::TempDir dir;
  struct Case {
    const char* text;
    int code;
  };
  const Case cases[] = {
      {"# t\nBORDER\tPOINT\tRA\tDEC\n1\t1\tfive\t10\n", ErrorCode::kTypeMismatch},
      {"# t\nBORDER\tPOINT\tRA\tDEC\n1\t1\t25\t10\n", ErrorCode::kCorruptFile},
      {"# t\nBORDER\tPOINT\tRA\tDEC\n1\t1\t5\t-91\n", ErrorCode::kCorruptFile},
      {"# t\nBORDER\tPOINT\tRA\tDEC\n1\t1\t5\n", ErrorCode::kCorruptFile},
      {"# t\nBORDER\tPOINT\tRA\tDEC\n1\t1\t5\t", ErrorCode::kCorruptFile},  // cut short after a tab
      {"# t\nRA\tDEC\n1\t1\n", ErrorCode::kCorruptFile},
  };
  for (const Case& c : cases) {
    fs::path file = dir.path() / "t.tsv";
    std::ofstream(file) << c.text;
    try {
      readSkyPolylines(file);
      ADD_FAILURE() << c.text;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), c.code) << c.text;
    }
  }
  try {
    readSkyPolylines(dir.path() / "missing.tsv");
    ADD_FAILURE();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
  fs::path big = dir.path() / "big.tsv";
  {
    std::ofstream out(big);
    out << "A\tPOINT\tRA\tDEC\n";
    for (int i = 0; i < 400000; ++i) out << "1\t1\t1.0\t1.0\n";
  }
  EXPECT_THROW(readSkyPolylines(big), RuntimeError);
}

// The key is made of the columns before POINT, each followed by its tab. Ori 1, Ori 2 and Tau 1
// therefore give three polylines, although two share a constellation.
TEST(SkyPolylines, ConsecutiveRowsOfOneKeyFormOnePolyline) {
  test_support::TempDir dir;
  fs::path file = dir.path() / "t.tsv";
  // One row ends in a carriage return and line feed, which must not spoil its last number.
  std::ofstream(file) << "# t\nCONST\tLINE\tPOINT\tRA\tDEC\nOri\t1\t1\t5.0\t1\nOri\t1\t2\t5.5\t2\nOri\t2\t1\t6\t3\n"
                         "Ori\t2\t2\t6.1\t3\r\nTau\t1\t1\t4\t10\nTau\t1\t2\t4.5\t12\n";
  auto lines = readSkyPolylines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].points.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[1].points[1].raHours, 6.1);
  EXPECT_EQ(lines[2].key, "Tau\t1\t");
}

}  // namespace
}  // namespace noctavel
