// Faint-star rows in the cores of globular clusters and galaxies brighter
// than these hold are left out: the rule on made-up rows, and the committed
// table on the cores where the star source had them.

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "faint_star_artefacts.h"

namespace noctavel::extract {
namespace {

namespace fs = std::filesystem;

TEST(FaintStarArtefacts, SmallerDimensionOfASize) {
  const struct {
    const char* size;
    std::optional<double> arcmin;
  } cases[] = {{"27'", 27.0}, {"8.3'x3.5'", 3.5}, {"1.1'x1.9'", 1.1}, {"50\"x40\"", 40.0 / 60},
               {"2.5'x30\"", 0.5}, {"-", std::nullopt}, {"", std::nullopt}, {"12x3'", std::nullopt},
               {"3'x", std::nullopt}, {"0'", std::nullopt}};
  for (const auto& c : cases) {
    const std::optional<double> got = smallerDimensionArcmin(c.size);
    ASSERT_EQ(got.has_value(), c.arcmin.has_value()) << c.size;
    if (got) {
      EXPECT_NEAR(*got, *c.arcmin, 1e-12) << c.size;
    }
  }
}

TEST(FaintStarArtefacts, CoresOfGlobularsAndGalaxiesWithAMagnitudeAndASize) {
  auto object = [](const char* name, const char* type, std::int64_t magnitude, const char* size) {
    DeepSkyObject o;
    o.object = name;
    o.type = type;
    o.magnitude = magnitude;
    o.size = size;
    o.position = {12.0, 10.0};
    return o;
  };
  const std::vector<StarlessCore> cores = starlessCores({object("A", "GLOBULAR CLUSTER", 60, "27'"),
                                                         object("F", "GLOBULAR CLUSTER", 41, "31.8'"),
                                                         object("B", "GALAXY", 102, "8.3'x3.5'"),
                                                         object("C", "OPEN CLUSTER", 40, "30'"),
                                                         object("D", "GALAXY", 32767, "5'"),
                                                         object("E", "GALAXY", 110, "-")});
  ASSERT_EQ(cores.size(), 3u);
  EXPECT_EQ(cores[0].object, "A");
  EXPECT_NEAR(cores[0].radiusDegrees * 60, 27.0 / 4, 1e-9);
  EXPECT_NEAR(cores[0].brightestStar, 10.0, 1e-9);
  EXPECT_NEAR(cores[1].brightestStar, 9.5, 1e-9);  // 4.1 + 4 is brighter than any globular's star
  EXPECT_EQ(cores[2].object, "B");
  EXPECT_NEAR(cores[2].radiusDegrees * 60, 3.5 / 4, 1e-9);
  EXPECT_NEAR(cores[2].brightestStar, 14.2, 1e-9);
}

TEST(FaintStarArtefacts, OnlyBrightTychoRowsInsideACoreGo) {
  // A core of 6' radius at 0 h, +30 (across 0 h), stars to V 9.
  const StarlessCore core{"X", {0.0, 30.0}, 0.1, 9.0};
  const double arcmin = 1.0 / 60;
  auto star = [](std::int32_t sao, std::int32_t hip, double ra, double dec, double magnitude) {
    FaintStar s;
    s.sao = sao;
    s.hip = hip;
    s.position = {ra, dec};
    s.magnitude = magnitude;
    return s;
  };
  const double hourPerArcmin = arcmin / 15 / std::cos(30.0 * 3.14159265358979323846 / 180);
  const std::vector<FaintStar> stars{
      star(1, 0, 0.0, 30.0, 6.0),                              // at the centre: gone
      star(2, 0, 24.0 - 5 * hourPerArcmin, 30.0, 8.9),         // 5' west, across 0 h: gone
      star(3, 0, 0.0, 30.0 + 5.9 * arcmin, 5.5),               // 5.9' north: gone
      star(4, 0, 0.0, 30.0 + 6.1 * arcmin, 5.5),               // outside the core
      star(5, 0, 0.0, 30.0 - 3 * arcmin, 9.0),                 // as faint as it may hold
      star(6, 123, 0.0, 30.0, 6.0),                            // a Hipparcos star
      star(7, 0, 12.0, -30.0, 6.0),                            // elsewhere
  };
  const ArtefactRemoval result = withoutCoreArtefacts(stars, {core});
  std::vector<std::int32_t> kept;
  for (const FaintStar& s : result.kept) kept.push_back(s.sao);
  EXPECT_EQ(kept, (std::vector<std::int32_t>{4, 5, 6, 7}));
  EXPECT_EQ(result.removedIn, (std::vector<std::string>{"X", "X", "X"}));
}

// The committed tables: rows as cells.
std::vector<std::vector<std::string>> tableRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  bool header = true;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream cellsOf(line);
    while (std::getline(cellsOf, cell, '\t')) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    rows.push_back(cells);
  }
  return rows;
}

std::string gunzipped(const fs::path& file) {
  gzFile in = gzopen(file.string().c_str(), "rb");
  if (in == nullptr) return {};
  std::string text;
  char buffer[1 << 16];
  int got = 0;
  while ((got = gzread(in, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  gzclose(in);
  return text;
}

double arcminBetween(double ra1, double dec1, double ra2, double dec2) {
  constexpr double r = 3.14159265358979323846 / 180;
  const double c = std::sin(dec1 * r) * std::sin(dec2 * r) + std::cos(dec1 * r) * std::cos(dec2 * r) * std::cos((ra1 - ra2) * 15 * r);
  return std::acos(std::fmin(1.0, c)) / r * 60;
}

TEST(FaintStarArtefacts, CommittedTableHoldsNoneInTheKnownCores) {
  const fs::path sources = fs::path(NOCTAVEL_TEST_FIXTURES).parent_path().parent_path() / "data" / "sources";
  std::ifstream deepFile(sources / "deep_sky.tsv");
  std::stringstream deepText;
  deepText << deepFile.rdbuf();
  std::map<std::string, std::vector<std::string>> deep;
  for (auto& row : tableRows(deepText.str())) deep[row[0]] = row;
  const auto faint = tableRows(gunzipped(sources / "faint_stars.tsv.gz"));
  ASSERT_GT(faint.size(), 600000u);

  // Tycho rows (no HIP number) within `radius` arcminutes of the object
  // brighter than `brighter`.
  auto count = [&](const std::string& object, double radius, double brighter) {
    const auto& row = deep.at(object);
    const double ra = std::stod(row[4]), dec = std::stod(row[5]);
    int n = 0;
    for (const auto& star : faint) {
      if (!star[1].empty() || std::fabs(std::stod(star[3]) - dec) > radius / 60) continue;
      if (std::stod(star[4]) < brighter && arcminBetween(ra, dec, std::stod(star[2]), std::stod(star[3])) <= radius)
        ++n;
    }
    return n;
  };
  // The star source had 65 rows of V 5.5 to 8 in the core of Omega
  // Centauri, 52 in 47 Tucanae and one of V 5.8 to 6.6 on each galaxy.
  EXPECT_EQ(count("NGC 5139", 5.0, 9.5), 0);
  EXPECT_EQ(count("NGC 104", 4.0, 9.5), 0);
  EXPECT_EQ(count("NGC 4762", 0.5, 9.0), 0);
  EXPECT_EQ(count("NGC 4414", 0.5, 9.0), 0);
  EXPECT_EQ(count("NGC 4490", 0.5, 9.0), 0);
  // The brightest giants of NGC 6397 (V 10 at 3.4') stay, and so do the
  // stars round the cores.
  EXPECT_GE(count("NGC 6397", 5.1, 10.5), 4);
  EXPECT_GT(count("NGC 5139", 60.0, 11.0), 80);
}

}  // namespace
}  // namespace noctavel::extract
