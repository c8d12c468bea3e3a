// The committed boundary table follows the B1875 parallels, also near the
// pole where the source's points stray from them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "precession.h"

namespace noctavel::extract {
namespace {

namespace fs = std::filesystem;

std::map<int, std::vector<EquatorialDegrees>> committedBorders() {
  std::ifstream in(fs::path(NOCTAVEL_TEST_FIXTURES).parent_path().parent_path() / "data" / "sources" /
                   "constellation_borders.tsv");
  std::map<int, std::vector<EquatorialDegrees>> borders;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("BORDER", 0) == 0) continue;
    std::istringstream cells(line);
    int border = 0, point = 0;
    double ra = 0, dec = 0;
    cells >> border >> point >> ra >> dec;
    borders[border].push_back(precessFromJ2000({ra * 15, dec}, kCenturiesToB1875));
  }
  return borders;
}

TEST(ConstellationBorders, TheParallelRoundThePoleStaysOnItsDeclination) {
  // Cepheus and Ursa Minor meet along B1875 +88 from 23 h to 8 h: every
  // point of that stretch lies on +88 (the source's points strayed 0.45
  // degrees into Cepheus).
  const auto borders = committedBorders();
  ASSERT_FALSE(borders.empty());
  int onIt = 0;
  for (const auto& [number, points] : borders) {
    for (const EquatorialDegrees& p : points) {
      const bool between = p.ra > 345.001 || p.ra < 119.999;
      if (!between || p.dec < 87.3 || p.dec > 88.7) continue;
      EXPECT_NEAR(p.dec, 88.0, 0.002) << "border " << number << " at " << p.ra / 15 << " h";
      ++onIt;
    }
  }
  EXPECT_GT(onIt, 40) << "steps of at most 10 minutes of right ascension";
}

TEST(ConstellationBorders, StepsAlongAParallelCutNoCorner) {
  // Joined by a great circle, two points of one B1875 parallel may leave it
  // by a hundredth of a degree at most, near the poles too.
  const auto borders = committedBorders();
  for (const auto& [number, points] : borders) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      const EquatorialDegrees& a = points[i - 1];
      const EquatorialDegrees& b = points[i];
      if (std::fabs(a.dec - b.dec) > 1e-3) continue;
      const double span = std::remainder(b.ra - a.ra, 360.0) * M_PI / 180;
      const double sag = span * span / 8 * std::fabs(std::sin(2 * a.dec * M_PI / 180)) / 2 * 180 / M_PI;
      EXPECT_LT(sag, 0.01) << "border " << number << " point " << i;
    }
  }
}

}  // namespace
}  // namespace noctavel::extract
