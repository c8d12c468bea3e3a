// tools/extract on the zone files of stellarium-data: the grid geometry and
// both record layouts, proved on the real files against the known J2000
// positions of the Hipparcos stars; damaged files refused by name; the
// faint-star rows' numbers and classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue_fixture.h"
#include "colour_class.h"
#include "d3_sources.h"
#include "faint_star_selection.h"
#include "stellarium_tables.h"
#include "zone_files.h"

namespace noctavel::extract {
namespace {

namespace fs = std::filesystem;

// Checks the zone-file reader in two ways. Files built here from raw bytes prove the bit layout
// and the refusal of damaged input, while the fetched files prove the grid geometry, because a
// wrong zone or scale would move stars away from their known places. RealZoneFiles decodes the
// four real files once and shares them among its tests, and tests that need fetched files skip
// when the cache lacks them. The last tests turn colours, records and cross-identifications into
// the classes and numbers of faint-star rows.
void put32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A level-0 file of `type` whose first zone holds `records` (raw bytes).
std::string zoneFile(int type, std::uint32_t firstZoneCount, const std::string& records) {
  std::string bytes;
  // Magnitudes start at 9000 thousandths and spread 1500 over 30 steps, 50 each. The record type
  // is the second field, at byte 4, where a test below damages it.
  for (std::int32_t field : {kZoneFileMagic, type, 0, type == 0 ? 8 : 4, 0, 9000, 1500, 30}) {
    put32(bytes, static_cast<std::uint32_t>(field));
  }
  put32(bytes, firstZoneCount);
  for (int zone = 1; zone < 20; ++zone) put32(bytes, 0);
  return bytes + records;
}

// One 10-byte record from its bit fields.
std::string packedRecord(std::int64_t x0, std::int64_t x1, unsigned bv, unsigned mag) {
  unsigned __int128 word = 0;
  int at = 0;
  // The widths add up to 80 bits, which is why a 128-bit word is needed and ten bytes come out.
  // The two 14-bit fields get fixed small values, one of them negative; a decoder that misjudged
  // their width would read a wrong colour and magnitude.
  for (auto [value, width] : {std::pair<std::int64_t, int>{x0, 20}, {x1, 20}, {-3, 14}, {5, 14}, {bv, 7}, {mag, 5}}) {
    // Masking keeps a negative value inside its own field: -3 in 14 bits is 16381, while unmasked
    // its sign bits would overwrite the fields above.
    word |= static_cast<unsigned __int128>(static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << width) - 1)) << at;
    at += width;
  }
  std::string bytes;
  for (int i = 0; i < 10; ++i) bytes += static_cast<char>(static_cast<std::uint8_t>(word >> (8 * i)));
  return bytes;
}

double arcsecondsBetween(const SkyDirection& a, const SkyPosition& b) {
  constexpr double kRadian = 3.14159265358979323846 / 180.0;
  const double ra1 = a.raHours * 15 * kRadian, ra2 = b.raHours * 15 * kRadian;
  const double d1 = a.decDegrees * kRadian, d2 = b.decDegrees * kRadian;
  // Haversine form: it stays accurate for angles far below an arcsecond, where the arc cosine of a
  // value next to 1 loses its digits.
  const double h = std::pow(std::sin((d2 - d1) / 2), 2) + std::cos(d1) * std::cos(d2) * std::pow(std::sin((ra2 - ra1) / 2), 2);
  return 2 * std::asin(std::sqrt(h)) / kRadian * 3600;
}

fs::path sourceCache() {
  const char* cache = std::getenv("NOCTAVEL_SOURCE_CACHE");
  const char* home = std::getenv("HOME");
  return cache ? fs::path(cache) : fs::path(home ? home : "") / ".cache" / "noctavel-sources";
}

fs::path starFolder() { return sourceCache() / "stellarium-data/usr/share/stellarium/stars/default"; }

const char* const kZoneFileNames[] = {"stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat",
                                      "stars_3_1v0_4.cat"};

TEST(ZoneFile, PackedRecordsHoldSignedOffsetsColourAndMagnitude) {
  const std::string records = packedRecord(-524288, 524287, 36, 29) + packedRecord(0, 0, 0, 0);
  const ZoneFile file = parseZoneFile(zoneFile(1, 2, records), "test.cat");
  ASSERT_EQ(file.stars.size(), 2u);
  EXPECT_EQ(file.stars[0].offset0, -524288);
  EXPECT_EQ(file.stars[0].offset1, 524287);
  EXPECT_DOUBLE_EQ(file.stars[0].bMinusV, 0.625);
  // 9.0 plus 29 steps of 0.05.
  EXPECT_DOUBLE_EQ(file.stars[0].magnitude, 10.45);
  EXPECT_EQ(file.stars[0].hip, 0);
  // A record without offsets sits at its zone's centre: zone 0 is the face
  // of the icosahedron centred at 0 h, -20.9 degrees.
  EXPECT_NEAR(file.stars[1].position.raHours, 0.0, 1e-9);
  EXPECT_NEAR(file.stars[1].position.decDegrees, -20.905157, 1e-6);
  EXPECT_DOUBLE_EQ(file.stars[1].magnitude, 9.0);
}

TEST(ZoneFile, DamagedFilesAreRefusedNamingTheFile) {
  const std::string good = zoneFile(1, 1, packedRecord(1, 2, 3, 4));
  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  std::string badType = good;
  badType[4] = 7;
  // The sizes sit at the edges: 31 bytes is one short of the header, 32 + 4 * 19 lacks one zone
  // count, and ten extra bytes are exactly one record that no zone announces.
  const std::pair<std::string, const char*> cases[] = {
      {good.substr(0, 31), "shorter than its header"},
      {wrongMagic, "wrong magic number"},
      {badType, "record type 7"},
      {good.substr(0, 32 + 4 * 19), "shorter than its table of 20 zones"},
      {good.substr(0, good.size() - 1), "does not match its size"},
      {good + std::string(10, '\0'), "does not match its size"},
  };
  for (const auto& [bytes, problem] : cases) {
    // EXPECT_THROW would show only that the exception came; catching it by hand lets the message
    // be searched for both the file name and the specific problem.
    try {
      parseZoneFile(bytes, "stars_3_1v0_4.cat");
      ADD_FAILURE() << "accepted: " << problem;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("stars_3_1v0_4.cat: "), std::string::npos) << message;
      EXPECT_NE(message.find(problem), std::string::npos) << message;
    }
  }
}

TEST(ZoneFile, ADamagedZoneFileStopsTheExtractionBeforeAnyTableIsWritten) {
  if (!fs::exists(starFolder() / "stars_3_1v0_4.cat")) GTEST_SKIP() << "no fetched sources in " << sourceCache();
  // A cache whose packed zone file lost its last byte.
  testing::TemporaryFolder cache;
  fs::create_directory_symlink(sourceCache() / "d3-celestial", cache.path() / "d3-celestial");
  const fs::path stars = cache.path() / "stellarium-data/usr/share/stellarium/stars/default";
  fs::create_directories(stars);
  for (const auto& entry : fs::directory_iterator(starFolder())) {
    fs::create_symlink(entry.path(), stars / entry.path().filename());
  }
  fs::remove(stars / "stars_3_1v0_4.cat");
  const std::string packed = readWholeFile(starFolder() / "stars_3_1v0_4.cat");
  testing::writeFile(stars / "stars_3_1v0_4.cat", packed.substr(0, packed.size() - 1));

  testing::TemporaryFolder out;
  const fs::path messages = out.path() / "messages.txt";
  const fs::path data = out.path() / "data";
  const fs::path inputs = fs::path(NOCTAVEL_TEST_FIXTURES).parent_path().parent_path() / "data" / "sources";
  const std::string command = std::string(NOCTAVEL_EXTRACT_TOOL) + " --cache '" + cache.path().string() +
                              "' --inputs '" + inputs.string() + "' --data '" + data.string() + "' > '" +
                              messages.string() + "' 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(readWholeFile(messages).find("stars_3_1v0_4.cat: "), std::string::npos) << readWholeFile(messages);
  EXPECT_FALSE(fs::exists(data)) << "the extraction wrote into " << data;
}

class RealZoneFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The early return leaves files_ null, which SetUp turns into a skip for each test.
    if (!fs::exists(starFolder() / "stars_3_1v0_4.cat")) return;
    files_ = new std::vector<ZoneFile>;
    for (const char* name : kZoneFileNames) files_->push_back(readZoneFile(starFolder() / name));
  }
  static void TearDownTestSuite() {
    delete files_;
    files_ = nullptr;
  }
  void SetUp() override {
    if (files_ == nullptr) GTEST_SKIP() << "no fetched sources in " << sourceCache();
  }
  static std::vector<ZoneFile>* files_;
};

std::vector<ZoneFile>* RealZoneFiles::files_ = nullptr;

TEST_F(RealZoneFiles, HipparcosStarsLieAtTheirKnownJ2000Positions) {
  const auto known = parseHipparcosStars(readJson(sourceCache() / "d3-celestial/package/data/stars.14.json"));
  std::vector<double> errors;
  for (std::size_t f = 0; f < 3; ++f) {
    for (const ZoneStar& star : (*files_)[f].stars) {
      // Component records (A, B ...) hold the component's own position, not
      // the system's.
      if (star.hip == 0 || star.component != 0) continue;
      const auto found = known.find(star.hip);
      if (found != known.end()) errors.push_back(arcsecondsBetween(star.position, found->second.position));
    }
  }
  // Guards the share and the median below against an empty or thin list, as stars missing from the
  // known table are passed over.
  ASSERT_GT(errors.size(), 100000u);
  std::sort(errors.begin(), errors.end());
  // The known positions are rounded to 0.0001 degree (0.36"); a few hundred
  // fast-moving stars of the files stand at their 1991.25 position.
  const auto within = static_cast<double>(std::upper_bound(errors.begin(), errors.end(), 0.5) - errors.begin());
  EXPECT_GE(within / static_cast<double>(errors.size()), 0.995);
  EXPECT_LT(errors[errors.size() / 2], 0.2);
}

TEST_F(RealZoneFiles, EveryStarLiesInsideItsZoneAndTheZonesAreFilledToTheirCorners) {
  constexpr double kMargin = 1.0 / 206265.0;  // one arcsecond
  std::size_t total = 0;
  for (const ZoneFile& file : *files_) {
    const std::vector<ZoneTriangle> triangles = zoneTriangles(file.level);
    double reach = 0;  // largest offset seen, as a share of the level's extent
    for (const ZoneStar& star : file.stars) {
      const double raRad = star.position.raHours * 15 * 3.14159265358979323846 / 180;
      const double decRad = star.position.decDegrees * 3.14159265358979323846 / 180;
      const Vector3 v{std::cos(decRad) * std::cos(raRad), std::cos(decRad) * std::sin(raRad), std::sin(decRad)};
      // Stops at the first star outside its zone; a wrong scale could otherwise report thousands
      // of them.
      ASSERT_TRUE(insideTriangle(triangles[static_cast<std::size_t>(star.zone)], v, kMargin))
          << "level " << file.level << " zone " << star.zone << " HIP " << star.hip;
      // The size of the largest offset each layout can store: 2^31 for the 32-bit offsets of type
      // 0, 2^19 for the signed 20-bit ones.
      const double full = file.type == 0 ? 2147483648.0 : 524288.0;
      reach = std::max({reach, std::abs(star.offset0) / full, std::abs(star.offset1) / full});
    }
    // A scale too small would leave the corners of the zones empty.
    EXPECT_GT(reach, 0.95) << "level " << file.level;
    total += file.stars.size();
  }
  EXPECT_EQ(total, 603418u);
}

TEST_F(RealZoneFiles, WellKnownStarsKeepTheirMagnitudes) {
  std::map<std::int32_t, double> magnitude;
  for (const ZoneFile& file : *files_) {
    for (const ZoneStar& star : file.stars) {
      // emplace keeps the first record of a HIP number, so a later component with the same number
      // does not replace its magnitude.
      if (star.hip != 0) magnitude.emplace(star.hip, star.magnitude);
    }
  }
  EXPECT_DOUBLE_EQ(magnitude.at(32349), -1.45);  // Sirius
  EXPECT_NEAR(magnitude.at(91262), 0.03, 0.03);  // Vega
}

TEST(SpectralClassFromColour, MainSequenceClassOfTheNearestColour) {
  // Colours beyond either end take the end class: -0.5 gives O5 and 3.0 gives M9.
  const std::pair<double, const char*> cases[] = {{-0.5, "O5"}, {-0.30, "B0"}, {0.0, "A0"}, {0.30, "F0"},
                                                  {0.62, "G2"}, {0.81, "K0"}, {1.40, "M0"}, {3.0, "M9"}};
  for (const auto& [colour, code] : cases) EXPECT_EQ(spectralClassFromColour(colour), code) << colour;
}

TEST(FaintStarSelection, NumbersFollowTheComponentOfEachRecord) {
  StarSources sources;
  // HIP 3885 has a line for each component, while HIP 9 and HIP 12 have one line without a letter.
  // The selection has to tell these cases apart.
  sources.crossIds = parseCrossIds(
      "7\t\t108952\t555\t\n"
      "3885\tA\t74296\t4758\t231\n3885\tB\t74295\t4757\t230\n"
      "9\t\t200001\t900\t\n12\t\t300001\t\t\n");
  sources.stars[7] = {7, 8.21, {1.5, 10.25}};  // the known J2000 position and V
  ZoneFile file;
  // The values shared by all records differ from the known star's, 9.5 against 8.21 and 2.0 h
  // against 1.5 h, so a row shows where its data came from. The B-V of 0.81 gives K0 where the
  // spectral index is 0.
  auto record = [](std::int32_t hip, int component, std::uint16_t spectralIndex) {
    ZoneStar star;
    star.hip = hip;
    star.component = component;
    star.spectralIndex = spectralIndex;
    star.magnitude = 9.5;
    star.bMinusV = 0.81;
    star.position = {2.0, 3.0};
    return star;
  };
  file.stars = {record(7, 0, 1),  record(3885, 1, 0), record(3885, 2, 0), record(9, 2, 0),
                record(12, 1, 0), record(12, 2, 0),   record(0, 0, 0)};
  const std::vector<ZoneFile> files{file};
  const std::vector<std::string> spectra{"", "A1V"};
  // Indexed by component number: 1 is A and 2 is B.
  const std::vector<std::string> letters{"", "A", "B"};
  std::vector<FaintStar> rows = selectFaintStars({sources, files, spectra, letters});
  ASSERT_EQ(rows.size(), 7u);
  // The sort makes the check independent of the order in which rows are returned. The two rows
  // with SAO 0 are expected to be alike, so their mutual order does not matter.
  std::sort(rows.begin(), rows.end(), [](const FaintStar& a, const FaintStar& b) { return a.sao < b.sao; });
  struct Expected {
    std::int32_t sao, hip, hd;
    double magnitude;
    const char* spectral;
  };
  // A HIP number goes to one row: 3885 stays with A although B has SAO and HD numbers of its own,
  // and B of HIP 12 gets no numbers at all, since A takes the single line.
  const Expected expected[] = {
      {0, 0, 0, 9.5, "K0"},           // Tycho star: class from its B-V
      {0, 0, 0, 9.5, "K0"},           // B of a pair whose only line has no letter
      {74295, 0, 4757, 9.5, "K0"},    // B component with a line of its own
      {74296, 3885, 4758, 9.5, "K0"},
      {108952, 7, 555, 8.21, "A1"},   // known star: catalogue position and V
      {200001, 9, 900, 9.5, "K0"},    // a lone B record is the star its number names
      {300001, 12, 0, 9.5, "K0"},     // A of that pair takes the line without a letter
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].sao, expected[i].sao) << i;
    EXPECT_EQ(rows[i].hip, expected[i].hip) << i;
    EXPECT_EQ(rows[i].hd, expected[i].hd) << i;
    EXPECT_DOUBLE_EQ(rows[i].magnitude, expected[i].magnitude) << i;
    EXPECT_EQ(rows[i].spectralClass, expected[i].spectral) << i;
  }
  // HIP 7 is in the known table and moves to 1.5 h; HIP 9 is not, and keeps the 2.0 h of its
  // record.
  EXPECT_DOUBLE_EQ(rows[4].position.raHours, 1.5);
  EXPECT_DOUBLE_EQ(rows[5].position.raHours, 2.0);
}

}  // namespace
}  // namespace noctavel::extract
