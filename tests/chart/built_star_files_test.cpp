// The faint-star files as the build lays them out: record orders, every bin
// and band index, and walks through every bin and band that must meet every
// star of their slice. Run on files built from a small fixture table and on
// the program's data directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/data_file_lookup.h"
#include "chart/star_files.h"
#include "faint_star_table.h"
#include "star_file_builder.h"
#include "star_file_writer.h"

namespace noctavel {
namespace {

using test_support::readBytes;
using test_support::TempDir;

// Reads the built star and index files back and compares them with plain scans of the same
// records. loadSet decodes a whole set into memory, while openStarFiles gives the reader whose
// walks are under test; both work on the directory the test parameter picks. Record numbers in the
// index are one-based, so record r is stars[r - 1]. The whole-sky file serves as the reference for
// the polar ones.
struct LoadedSet {
  std::vector<SaoStarRecord> stars;
  std::vector<std::int32_t> index;
};

// Throws instead of using ASSERT, which needs a function returning void. A missing file, or a
// length that isn't a whole number of records, fails the test before anything is decoded.
LoadedSet loadSet(const std::filesystem::path& dir, StarFileSet set) {
  const StarFileNames names = starFileNames(set);
  const auto starFile = findFileIgnoringCase(dir, names.stars);
  const auto indexFile = findFileIgnoringCase(dir, names.index);
  if (!starFile || !indexFile) throw std::runtime_error("star files missing in " + dir.string());
  const std::vector<std::uint8_t> stars = readBytes(*starFile);
  const std::vector<std::uint8_t> index = readBytes(*indexFile);
  if (stars.size() % kSaoRecordSize != 0 || index.size() % 4 != 0) throw std::runtime_error("partial records");
  LoadedSet loaded;
  for (std::size_t at = 0; at < stars.size(); at += kSaoRecordSize) {
    loaded.stars.push_back(decodeSaoRecord(std::span<const std::uint8_t, kSaoRecordSize>(&stars[at], kSaoRecordSize)));
  }
  for (std::size_t at = 0; at < index.size(); at += 4) {
    // The bytes come least significant first: 1, 2, 0, 0 give 1 + 2 * 256 = 513. The top byte is
    // made unsigned before the shift so that it can't run into the sign bit of an int.
    loaded.index.push_back(static_cast<std::int32_t>(index[at] | index[at + 1] << 8 | index[at + 2] << 16 |
                                                     static_cast<std::uint32_t>(index[at + 3]) << 24));
  }
  return loaded;
}

// Sorting makes a comparison independent of reading order but keeps duplicates, so a star met
// twice by one walk is a failure too.
std::vector<std::int32_t> sortedNumbers(std::vector<std::int32_t> numbers) {
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool isZeroRecord(const SaoStarRecord& star) { return star == SaoStarRecord{}; }

// Callers pass only the polar sets; anything but NorthPolar is measured from the south pole, where
// declination -85 gives 5.
double polarDistance(const SaoStarRecord& star, StarFileSet set) {
  return set == StarFileSet::NorthPolar ? 90.0 - star.declinationDegrees() : 90.0 + star.declinationDegrees();
}

enum class Source { Fixture, DataDirectory };

class BuiltStarFilesTest : public ::testing::TestWithParam<Source> {
protected:
  // Builds the fixture files once for the suite: read the table, convert to records, lay out,
  // write. The directory hangs on a static pointer because each test gets its own fixture object
  // and they all share these files.
  static void SetUpTestSuite() {
    fixtureDir_ = new TempDir;
    std::vector<SaoStarRecord> records;
    for (const auto& star : resources::readFaintStarTable(std::filesystem::path(NOCTAVEL_TEST_FIXTURES) /
                                                          "resources" / "faint_stars.tsv")) {
      records.push_back(resources::toRecord(star));
    }
    resources::writeStarFiles(resources::layOutStarFiles(std::move(records)), fixtureDir_->path());
  }
  static void TearDownTestSuite() {
    delete fixtureDir_;
    fixtureDir_ = nullptr;
  }

  std::filesystem::path dir() const {
    return GetParam() == Source::Fixture ? fixtureDir_->path() : std::filesystem::path(NOCTAVEL_TEST_DATA_DIR);
  }

  static TempDir* fixtureDir_;
};

TempDir* BuiltStarFilesTest::fixtureDir_ = nullptr;

TEST_P(BuiltStarFilesTest, WholeSkyRunsInRightAscensionOrderBehindAZeroRecord) {
  const LoadedSet whole = loadSet(dir(), StarFileSet::WholeSky);
  ASSERT_GE(whole.stars.size(), 2u);
  EXPECT_TRUE(isZeroRecord(whole.stars[0]));
  // Starts past the zero record and compares neighbours, which is enough to prove the whole order;
  // the messages give one-based record numbers.
  for (std::size_t r = 1; r + 1 < whole.stars.size(); ++r) {
    ASSERT_LE(whole.stars[r].raCode, whole.stars[r + 1].raCode) << "record " << r + 1;
  }
  for (std::size_t r = 1; r < whole.stars.size(); ++r) ASSERT_FALSE(isZeroRecord(whole.stars[r])) << r + 1;
}

TEST_P(BuiltStarFilesTest, EveryBinIndexNamesARecordBelowItsBound) {
  const LoadedSet whole = loadSet(dir(), StarFileSet::WholeSky);
  ASSERT_EQ(whole.index.size(), static_cast<std::size_t>(kRaIndexRecordsUsed));
  // Walks from below 1.5 bins use record 1 too; it names the zero record.
  EXPECT_EQ(whole.index[0], 1);
  for (int k = 1; k <= kRaIndexRecordsUsed; ++k) {
    const std::int32_t r = whole.index[k - 1];
    ASSERT_GE(r, 1) << "bin " << k;
    ASSERT_LE(r, static_cast<std::int32_t>(whole.stars.size())) << "bin " << k;
    // The file is in order, so record r is the highest right ascension up to r.
    ASSERT_LT(whole.stars[r - 1].rightAscensionHours(), raIndexBound(k)) << "bin " << k;
  }
}

TEST_P(BuiltStarFilesTest, EveryBinWalkMeetsEveryStarOfItsSlice) {
  const LoadedSet whole = loadSet(dir(), StarFileSet::WholeSky);
  StarFiles files = openStarFiles(WorkingDirectory(dir()), StarFileSet::WholeSky);
  const double sliceHours = 1.0 / 15.0;  // one degree at the equator
  for (int k = 1; k <= kRaIndexRecordsUsed; ++k) {
    const double start = (k + 1) * 24.0 / kRaBinsPerDay;  // a start that reads index record k
    ASSERT_EQ(raIndexRecord(start), k);
    const double end = start + sliceHours;
    // A slice that passes 24 h falls into two parts: one from 23.95 ends at 24.017, so it takes
    // stars from 23.95 up and those below 0.017.
    auto inSlice = [&](double ra) { return end > 24 ? (ra >= start || ra < end - 24) : (ra >= start && ra < end); };

    std::vector<std::int32_t> expected;
    for (std::size_t r = 1; r < whole.stars.size(); ++r) {
      if (inSlice(whole.stars[r].rightAscensionHours())) expected.push_back(whole.stars[r].saoNumber);
    }
    std::vector<std::int32_t> met;
    double walkEnd = end;  // as the telescope views end their walks
    files.startRaWalk(start);
    // The cap, two steps more than there are records, turns a walk that never reaches its end into
    // a failed comparison instead of a hang.
    for (std::size_t guard = 0; guard < whole.stars.size() + 2; ++guard) {
      const RaWalkStep step = files.nextRaStar();
      // After the wrap right ascensions begin again near 0, so the end has to come down by a day
      // as well; left at 24.017 it would never be reached.
      if (step.wrapped) walkEnd -= 24;
      if (isZeroRecord(step.star)) continue;
      const double ra = step.star.rightAscensionHours();
      // The index may lead to a record before `start`, so the walk can meet earlier stars, which
      // don't count.
      if (inSlice(ra)) met.push_back(step.star.saoNumber);
      if (!(walkEnd > ra)) break;
    }
    ASSERT_EQ(sortedNumbers(met), sortedNumbers(expected)) << "bin " << k;
  }
}

TEST_P(BuiltStarFilesTest, PolarFilesHoldExactlyTheStarsNearTheirPoles) {
  const LoadedSet whole = loadSet(dir(), StarFileSet::WholeSky);
  for (StarFileSet set : {StarFileSet::NorthPolar, StarFileSet::SouthPolar}) {
    const LoadedSet polar = loadSet(dir(), set);
    std::vector<std::int32_t> expected, found;
    for (std::size_t r = 1; r < whole.stars.size(); ++r) {
      if (polarDistance(whole.stars[r], set) <= kPolarRegionDegrees) expected.push_back(whole.stars[r].saoNumber);
    }
    for (const auto& star : polar.stars) found.push_back(star.saoNumber);
    EXPECT_EQ(sortedNumbers(found), sortedNumbers(expected));
    for (std::size_t r = 0; r + 1 < polar.stars.size(); ++r) {
      ASSERT_LE(polarDistance(polar.stars[r], set), polarDistance(polar.stars[r + 1], set)) << "record " << r + 1;
    }
  }
}

TEST_P(BuiltStarFilesTest, EveryBandIndexNamesARecordAtOrBeforeItsBand) {
  for (StarFileSet set : {StarFileSet::NorthPolar, StarFileSet::SouthPolar}) {
    const LoadedSet polar = loadSet(dir(), set);
    // Two index records to a degree, one for each half-degree band.
    const auto bands = static_cast<std::size_t>(2 * kPolarRegionDegrees);
    ASSERT_GE(polar.index.size(), bands);
    // With an empty polar file the index entries still have to be 1, so the upper limit never
    // drops below that.
    const auto last = static_cast<std::int32_t>(std::max<std::size_t>(polar.stars.size(), 1));
    // Walks from the pole itself use record 1 too; it names the first star.
    EXPECT_EQ(polar.index[0], 1);
    for (std::size_t j = 1; j <= polar.index.size(); ++j) {
      const std::int32_t r = polar.index[j - 1];
      ASSERT_GE(r, 1) << "band " << j;
      ASSERT_LE(r, last) << "band " << j;
      // Every star before record r lies nearer the pole than the band bound.
      if (r > 1) {
        // Record r - 1 is stars[r - 2]. The file runs outwards from the pole, so this is the
        // farthest of the stars before r and one check covers them all.
        ASSERT_LT(polarDistance(polar.stars[r - 2], set), polarIndexBound(j)) << "band " << j;
      }
    }
  }
}

TEST_P(BuiltStarFilesTest, EveryNorthernBandWalkMeetsEveryStarOfItsBand) {
  const LoadedSet north = loadSet(dir(), StarFileSet::NorthPolar);
  StarFiles files = openStarFiles(WorkingDirectory(dir()), StarFileSet::NorthPolar);
  for (int j = 0; j <= 2 * kPolarRegionDegrees; ++j) {
    // From the pole itself, then a start that reads index record j.
    const float start = j == 0 ? 90.0f : 90.0f - (j + 1) * 0.5f;
    // At the pole j is 0, yet the lowest index record is 1; j = 4 starts at 87.5 and reads record
    // 4.
    ASSERT_EQ(polarIndexRecord(start, StarFileSet::NorthPolar), std::max(j, 1));
    const double end = start - 1.0;
    std::vector<std::int32_t> expected, met;
    for (const auto& star : north.stars) {
      if (star.declinationDegrees() <= start && star.declinationDegrees() > end) expected.push_back(star.saoNumber);
    }
    // Unlike startRaWalk, this hands over the first star itself, so the loop looks at it before
    // asking for the next.
    SaoStarRecord star = files.startPolarWalk(start);
    for (std::size_t guard = 0; guard < north.stars.size() + 2; ++guard) {
      const double dec = star.declinationDegrees();
      if (dec <= start && dec > end) met.push_back(star.saoNumber);
      if (dec < end) break;
      star = files.nextPolarStar();
    }
    ASSERT_EQ(sortedNumbers(met), sortedNumbers(expected)) << "band " << j;
  }
}

TEST_P(BuiltStarFilesTest, SouthernWalksReadOutwardsFromThePole) {
  const LoadedSet south = loadSet(dir(), StarFileSet::SouthPolar);
  StarFiles files = openStarFiles(WorkingDirectory(dir()), StarFileSet::SouthPolar);
  for (float start : {-89.5f, -85.0f, -80.0f, -72.5f, -65.0f}) {
    const double end = start + 1.0;
    std::vector<std::int32_t> expected, met;
    for (const auto& star : south.stars) {
      if (star.declinationDegrees() >= start && star.declinationDegrees() < end) expected.push_back(star.saoNumber);
    }
    SaoStarRecord star = files.startPolarWalk(start);
    // Southern walks begin at the first record whatever the start, so one from -65 reads through
    // the stars nearer the pole and the test below leaves them out.
    EXPECT_EQ(star, south.stars.empty() ? SaoStarRecord{} : south.stars.front()) << start;
    for (std::size_t guard = 0; guard < south.stars.size() + 2; ++guard) {
      const double dec = star.declinationDegrees();
      if (dec >= start && dec < end) met.push_back(star.saoNumber);
      // A zero record ends the walk as well; an empty file gives one straight away.
      if (dec > end || isZeroRecord(star)) break;
      star = files.nextPolarStar();
    }
    ASSERT_EQ(sortedNumbers(met), sortedNumbers(expected)) << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, BuiltStarFilesTest, ::testing::Values(Source::Fixture, Source::DataDirectory),
                         [](const auto& info) { return info.param == Source::Fixture ? "Fixture" : "DataDirectory"; });

}  // namespace
}  // namespace noctavel
