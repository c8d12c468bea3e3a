#include "chart/star_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "chart/star_band_index.h"
#include "common/errors.h"
#include "star_file_writer.h"

namespace noctavel {
namespace {

using test_support::TempDir;
using test_support::writeBytes;
using test_support::writeIndexFile;
using test_support::writeStarFile;

// Star n of a test file carries SAO number n, so a walk shows which records it read.
SaoStarRecord numberedStar(int n) {
  SaoStarRecord star;
  star.saoNumber = n;
  star.magnitudeCode = 850;
  star.spectralCode = {'G', '2', ' '};
  star.raCode = n;
  star.decCode = -n;
  return star;
}

std::vector<SaoStarRecord> numberedStars(int count) {
  std::vector<SaoStarRecord> stars;
  for (int n = 1; n <= count; ++n) stars.push_back(numberedStar(n));
  return stars;
}

// Returns the code of the RuntimeError thrown by the action, or 0 if it finishes normally.
// Exceptions of other types pass through and fail the test.
int expectError(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.code();
  }
  return 0;
}

// ---------------------------------------------------------------- records

TEST(SaoStarRecord, DecodesTheLittleEndianLayout) {
  const std::array<std::uint8_t, kSaoRecordSize> bytes = {0x39, 0x30, 0x00, 0x00,  // 12345
                                                          0xDF, 0x02,              // 735
                                                          'K', '5', ' ',
                                                          0x00, 0x00, 0x00, 0x40,  // 1073741824
                                                          0x01, 0x00, 0x00, 0x80}; // -2147483647
  const SaoStarRecord star = decodeSaoRecord(bytes);
  EXPECT_EQ(star.saoNumber, 12345);
  EXPECT_FLOAT_EQ(star.magnitude(), 7.35f);
  EXPECT_EQ(star.spectralText(), "K5 ");
  // Codes scale by 2147483647, not 2147483648, so 1073741824 lies slightly over half of 24 hours.
  // The same scale makes -2147483647 exactly -90 degrees.
  EXPECT_NEAR(star.rightAscensionHours(), 12.0000000056, 1e-10);
  EXPECT_DOUBLE_EQ(star.declinationDegrees(), -90.0);
  EXPECT_EQ(encodeSaoRecord(star), bytes);
}

// One code step is 24 / 2147483647, about 1.1e-8 hours, or 90 / 2147483647, about 4.2e-8 degrees.
// The hour tolerance is just under one step, so a code that is a full step out can fail.
TEST(SaoStarRecord, PositionCodesRoundTripWithinTheirResolution) {
  for (double hours : {0.0, 5.5916, 12.0, 23.9999}) {
    SaoStarRecord star;
    star.raCode = raCodeFor(hours);
    EXPECT_NEAR(star.rightAscensionHours(), hours, 1e-8);
  }
  for (double degrees : {-90.0, -16.7161, 0.0, 89.2641, 90.0}) {
    SaoStarRecord star;
    star.decCode = decCodeFor(degrees);
    EXPECT_NEAR(star.declinationDegrees(), degrees, 1e-7);
  }
}

// ------------------------------------------------------- index arithmetic

struct RaIndexCase {
  double ra;
  std::int64_t record;
};

class RaIndexRecordTest : public ::testing::TestWithParam<RaIndexCase> {};

TEST_P(RaIndexRecordTest, RoundsToTheBinBeforeTheReference) {
  EXPECT_EQ(raIndexRecord(GetParam().ra), GetParam().record);
}

// Bins are a thousandth of a radian, about 261.8 to the hour. For 12 h that is 3141.59, rounded to
// 3142, less 1 gives 3141. Results below 1, negative hours and NaN all end at record 1, so the
// record number is valid for each of these inputs.
INSTANTIATE_TEST_SUITE_P(EdgeCases, RaIndexRecordTest,
                         ::testing::Values(RaIndexCase{0.0, 1},        // rnd(0) - 1 = -1, raised to 1
                                           RaIndexCase{12.0, 3141},    // rnd(3141.5926) - 1
                                           RaIndexCase{23.999, 6282},  // rnd(6282.92) - 1
                                           RaIndexCase{0.005, 1},      // below 1.5 bins
                                           RaIndexCase{-2.0, 1},
                                           RaIndexCase{std::numeric_limits<double>::quiet_NaN(), 1}));

struct PolarIndexCase {
  float dec;
  StarFileSet set;
  std::int64_t record;
};

class PolarIndexRecordTest : public ::testing::TestWithParam<PolarIndexCase> {};

TEST_P(PolarIndexRecordTest, FollowsTheBandOfTheStartDeclination) {
  EXPECT_EQ(polarIndexRecord(GetParam().dec, GetParam().set), GetParam().record);
}

// The northern cases fit half-degree bands counted from the pole, less 1: 85 degrees is 5 from the
// pole, so 10 bands, giving record 9. At 72.3 it is 35.4 - 1 = 34.4, rounded to 34. Raising the
// band to 2 first is what keeps the pole at record 1 instead of -1.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PolarIndexRecordTest,
    ::testing::Values(PolarIndexCase{90.0f, StarFileSet::NorthPolar, 1},  // band 0, raised to 2
                      PolarIndexCase{85.0f, StarFileSet::NorthPolar, 9},
                      PolarIndexCase{72.3f, StarFileSet::NorthPolar, 34},  // rnd(34.4)
                      PolarIndexCase{-80.0f, StarFileSet::SouthPolar, 1},  // southern bands stay below 2
                      PolarIndexCase{-90.0f, StarFileSet::SouthPolar, 1},
                      PolarIndexCase{std::numeric_limits<float>::quiet_NaN(), StarFileSet::NorthPolar, 1}));

TEST(StarFileChoice, PolarFilesFollowTheChartHemisphere) {
  EXPECT_EQ(polarStarFilesFor(80.0f), StarFileSet::NorthPolar);
  // The equator counts as southern; a northern file needs a declination above 0.
  EXPECT_EQ(polarStarFilesFor(0.0f), StarFileSet::SouthPolar);
  EXPECT_EQ(polarStarFilesFor(-80.0f), StarFileSet::SouthPolar);
}

// ---------------------------------------------- right-ascension walks

// 6400 numbered stars; index record k names record k.
class RaWalkTest : public ::testing::Test {
protected:
  // More stars than the highest index record tried, 6282 for 23.999 h, so an ordinary start stays
  // inside the file.
  static constexpr int kStars = 6400;

  void SetUp() override {
    writeStarFile(dir_.path() / "sao.dat", numberedStars(kStars));
    std::vector<std::int32_t> index;
    for (int k = 1; k <= kRaIndexRecordsUsed; ++k) index.push_back(k);
    writeIndexFile(dir_.path() / "saoindex.rnd", index);
  }

  // Rewrites the whole index with 1 in every record but k, which counts from 1. Call it before
  // openStarFiles so that the opened files see the new values.
  void setIndexRecord(int k, std::int32_t value) {
    std::vector<std::int32_t> index(kRaIndexRecordsUsed, 1);
    index[k - 1] = value;
    writeIndexFile(dir_.path() / "saoindex.rnd", index);
  }

  TempDir dir_;
};

TEST_F(RaWalkTest, ReadsOnFromTheRecordAfterTheIndexedOne) {
  const struct {
    double ra;
    // One more than the index record, as index record k holds k and the walk starts after the star
    // it names: 12 h uses record 3141 and reads star 3142 first.
    int firstStar;
  } cases[] = {{0.0, 2}, {12.0, 3142}, {23.999, 6283}};
  StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::WholeSky);
  for (const auto& c : cases) {
    files.startRaWalk(c.ra);
    RaWalkStep first = files.nextRaStar();
    RaWalkStep second = files.nextRaStar();
    EXPECT_EQ(first.star.saoNumber, c.firstStar) << c.ra;
    EXPECT_FALSE(first.wrapped);
    EXPECT_EQ(second.star.saoNumber, c.firstStar + 1) << c.ra;
  }
}

TEST_F(RaWalkTest, PassingTheEndYieldsAZeroRecordThenWrapsToRecordTwo) {
  // Naming the last star but one makes star 6400 the first read, which puts the end of the file
  // one step away.
  setIndexRecord(3141, kStars - 1);
  StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::WholeSky);
  files.startRaWalk(12.0);
  EXPECT_EQ(files.nextRaStar().star.saoNumber, kStars);

  const RaWalkStep pastEnd = files.nextRaStar();
  // The step just past the end gives an empty record without the wrap flag, so a caller sees one
  // blank star before the wrap is reported.
  EXPECT_EQ(pastEnd.star, SaoStarRecord{});
  EXPECT_FALSE(pastEnd.wrapped);

  const RaWalkStep wrapped = files.nextRaStar();
  EXPECT_TRUE(wrapped.wrapped);
  // The wrap restarts at record 2, as an index value of 1 would, so star 1 is not visited. The
  // flag is set on this step only.
  EXPECT_EQ(wrapped.star.saoNumber, 2);
  const RaWalkStep after = files.nextRaStar();
  EXPECT_FALSE(after.wrapped);
  EXPECT_EQ(after.star.saoNumber, 3);
}

TEST_F(RaWalkTest, AnIndexBeyondTheFileWrapsAtOnce) {
  // 6401 is the position the walk holds after its blank step past the end, so starting there goes
  // straight to the wrap with no blank record first.
  for (std::int32_t beyond : {kStars + 1, kStars + 500}) {
    setIndexRecord(1, beyond);
    StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::WholeSky);
    files.startRaWalk(0.0);
    const RaWalkStep step = files.nextRaStar();
    EXPECT_TRUE(step.wrapped) << beyond;
    EXPECT_EQ(step.star.saoNumber, 2) << beyond;
  }
}

TEST_F(RaWalkTest, AnIndexNamingNoRecordIsABadRecordNumber) {
  for (std::int32_t bad : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
    setIndexRecord(1, bad);
    StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::WholeSky);
    // The error comes from starting the walk, before any star is read.
    EXPECT_EQ(expectError([&] { files.startRaWalk(0.0); }), ErrorCode::kBadRecordNumber) << bad;
  }
}

TEST_F(RaWalkTest, AShortIndexReadsAsRecordZero) {
  // Three records are enough to open the file, as its length is not held against the records a
  // walk may ask for. 12 h needs record 3141, which reads as 0 and is refused like a stored 0.
  writeIndexFile(dir_.path() / "saoindex.rnd", {1, 1, 1});
  StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::WholeSky);
  EXPECT_EQ(expectError([&] { files.startRaWalk(12.0); }), ErrorCode::kBadRecordNumber);
}

TEST(RaWalkEmptyFile, ReportsAWrapOnEveryStep) {
  TempDir dir;
  writeStarFile(dir.path() / "sao.dat", {});
  writeIndexFile(dir.path() / "saoindex.rnd", {1});
  StarFiles files = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::WholeSky);
  files.startRaWalk(0.0);
  // With no record 2 to return to, each step wraps again and gives an empty star. A loop waiting
  // for a step without the flag would not end here.
  for (int i = 0; i < 3; ++i) {
    const RaWalkStep step = files.nextRaStar();
    EXPECT_TRUE(step.wrapped);
    EXPECT_EQ(step.star, SaoStarRecord{});
  }
}

// 10000 stars in two neighbouring declination bands, the odd records in
// the lower and the even ones in the upper, and their band index: a walk
// over those two bands alone, with the index whole and with one of its
// entries (or two) set wrong, far enough on for the walk to meet them only
// after its first few thousand records.
TEST(BandedRaWalk, AnIndexThatDisagreesWithItsStarsIsACorruptFile) {
  constexpr int kStars = 10000;
  constexpr std::size_t kEntries = kStarBandHeaderWords + kDecBandCount + 1;
  std::vector<SaoStarRecord> stars = numberedStars(kStars);
  for (SaoStarRecord& star : stars) star.decCode = decCodeFor(star.saoNumber % 2 ? 10.125 : 10.375);
  ASSERT_EQ(declinationBand(stars[0].declinationDegrees()) + 1, declinationBand(stars[1].declinationDegrees()));
  const std::uint32_t fingerprint = starFileFingerprint(
      kStars, [&](std::int64_t n) { return encodeSaoRecord(stars[static_cast<std::size_t>(n - 1)]); });
  const std::vector<std::uint32_t> words = starBandIndexWords(stars, fingerprint);
  // The entry naming record r: the odd records fill the lower band, then the even ones the upper.
  const auto entryOf = [&](int r) { return kEntries + static_cast<std::size_t>(r % 2 ? (r - 1) / 2 : kStars / 2 + r / 2 - 1); };
  ASSERT_EQ(words[entryOf(9001)], 9001u);
  ASSERT_EQ(words[entryOf(9002)], 9002u);

  TempDir dir;
  writeStarFile(dir.path() / "sao.dat", stars);
  writeIndexFile(dir.path() / "saoindex.rnd", std::vector<std::int32_t>(kRaIndexRecordsUsed, 1));
  // Every record the walk reads, on past its wrap; the error's code, 0 for none.
  const auto walk = [&](const std::vector<std::pair<int, std::uint32_t>>& changes, std::vector<int>& read) {
    std::vector<std::int32_t> index(words.begin(), words.end());
    for (const auto& [record, value] : changes) index[entryOf(record)] = static_cast<std::int32_t>(value);
    writeIndexFile(dir.path() / kStarBandIndexName, index);
    StarFiles files = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::WholeSky);
    read.clear();
    return expectError([&] {
      files.startRaWalk(0.0, {10.0, 10.5});
      for (int i = 0; i < 2 * kStars; ++i) read.push_back(files.nextRaStar().star.saoNumber);
    });
  };
  std::vector<int> read;
  ASSERT_EQ(walk({}, read), 0);
  std::vector<int> expected;
  for (int lap = 0; lap < 2; ++lap) {
    for (int n = 2; n <= kStars; ++n) expected.push_back(n);
    expected.push_back(0);  // the empty record past the end
  }
  ASSERT_EQ(read.size(), expected.size());
  EXPECT_EQ(read, expected);

  const struct {
    const char* what;
    std::vector<std::pair<int, std::uint32_t>> changes;
  } cases[] = {
      {"a record past the file's end", {{kStars, kStars + 1}}},
      {"the largest entry there can be", {{kStars, 0xffffffffu}}},
      {"a band out of order", {{9001, 9003}, {9003, 9001}}},
      {"a record named twice in one band", {{9003, 9001}}},
      {"a record named in both bands", {{9002, 9001}}},
      {"records swapped between the bands", {{9003, 9002}, {9002, 9003}}},
      {"a record of the other band at the band's end", {{kStars - 1, kStars}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(walk(c.changes, read), ErrorCode::kCorruptFile) << c.what;
    // Up to the error, the records in the file's order.
    ASSERT_LE(read.size(), expected.size()) << c.what;
    EXPECT_TRUE(std::equal(read.begin(), read.end(), expected.begin())) << c.what;
  }
}

// 14000 stars over three neighbouring declination bands, unevenly: up to
// record 9000 every third record in the lowest band and the others in the
// middle one, from there on all in the highest. The band index finds the
// first entry above any record as a search of the whole band does, and a
// walk taken up after a multiple of kWalkPieceRecords stands as the whole
// walk stands there and reads on as it does.
TEST(BandedRaWalk, AWalkTakenUpPartOfTheWayReadsOnAsTheWholeWalk) {
  constexpr int kStars = 14000;
  std::vector<SaoStarRecord> stars = numberedStars(kStars);
  for (SaoStarRecord& star : stars) {
    const int n = star.saoNumber;
    star.decCode = decCodeFor(n > 9000 ? 10.625 : n % 3 == 0 ? 10.125 : 10.375);
  }
  const int lowest = declinationBand(10.125);
  ASSERT_EQ(declinationBand(10.625), lowest + 2);
  const std::uint32_t fingerprint = starFileFingerprint(
      kStars, [&](std::int64_t n) { return encodeSaoRecord(stars[static_cast<std::size_t>(n - 1)]); });
  const std::vector<std::uint32_t> words = starBandIndexWords(stars, fingerprint);
  TempDir dir;
  writeStarFile(dir.path() / "sao.dat", stars);
  writeIndexFile(dir.path() / "saoindex.rnd", std::vector<std::int32_t>(kRaIndexRecordsUsed, 1));
  writeIndexFile(dir.path() / kStarBandIndexName, std::vector<std::int32_t>(words.begin(), words.end()));

  StarBandIndex index(dir.path() / kStarBandIndexName, kStars);
  for (int band = lowest; band <= lowest + 2; ++band) {
    std::vector<std::uint32_t> entries(static_cast<std::size_t>(index.bandEnd(band) - index.bandBegin(band)));
    index.readEntries(index.bandBegin(band), entries);
    for (std::int64_t record = 0; record <= kStars + 1; record += record < 100 ? 1 : 97) {
      const auto above = std::upper_bound(entries.begin(), entries.end(), static_cast<std::uint32_t>(record));
      EXPECT_EQ(index.firstAbove(band, record), index.bandBegin(band) + (above - entries.begin()))
          << "band " << band << " above " << record;
    }
  }

  const std::vector<std::int64_t> starts = {StarFiles::kWalkPieceRecords, 2 * StarFiles::kWalkPieceRecords,
                                            3 * StarFiles::kWalkPieceRecords};
  // The three bands, and the whole sky (read record by record).
  for (const DecRange reach : {DecRange{10.0, 10.75}, DecRange{}}) {
    StarFiles whole = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::WholeSky);
    whole.startRaWalk(0.0, reach);
    std::vector<std::vector<std::int64_t>> places(starts.size());
    std::vector<int> read;
    while (true) {
      for (std::size_t i = 0; i < starts.size(); ++i) {
        if (places[i].empty() && whole.lastRecordRead() <= starts[i] && whole.nextRaRecordAbove(starts[i])) {
          places[i] = whole.raWalkPlace();
        }
      }
      const RaWalkStep step = whole.nextRaStar();
      if (step.wrapped) break;
      read.push_back(step.star.saoNumber);
    }
    ASSERT_EQ(read.size(), static_cast<std::size_t>(kStars));  // records 2 on and the empty one past the end
    for (std::size_t i = 0; i < starts.size(); ++i) {
      StarFiles part = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::WholeSky);
      part.resumeRaWalkAfter(starts[i], reach);
      EXPECT_EQ(part.raWalkPlace(), places[i]) << starts[i];
      std::vector<int> rest;
      for (RaWalkStep step = part.nextRaStar(); !step.wrapped; step = part.nextRaStar()) rest.push_back(step.star.saoNumber);
      const auto from = std::find_if(read.begin(), read.end(), [&](int n) { return n > starts[i] || n == 0; });
      EXPECT_EQ(rest, std::vector<int>(from, read.end())) << starts[i];
    }
  }
}

// ---------------------------------------------------------- polar walks

// 100 numbered stars; index record j names record j + 10.
class PolarWalkTest : public ::testing::Test {
protected:
  static constexpr int kStars = 100;

  void SetUp() override {
    writeStarFile(dir_.path() / "saonorth.dat", numberedStars(kStars));
    writeIndex({});
  }

  void writeIndex(const std::vector<std::pair<int, std::int32_t>>& overrides) {
    std::vector<std::int32_t> index;
    // The offset of 10 keeps index numbers and star numbers apart, so a walk that used the index
    // record number itself as the star would show up.
    for (int j = 1; j <= 20; ++j) index.push_back(j + 10);
    // Override positions count from 1, like the index records they stand for.
    for (auto [j, value] : overrides) index[j - 1] = value;
    writeIndexFile(dir_.path() / "saonorth.idx", index);
  }

  TempDir dir_;
};

TEST_F(PolarWalkTest, StartsAtTheIndexedRecordItself) {
  StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::NorthPolar);
  // Starting a polar walk already returns its first star, unlike startRaWalk, which only sets the
  // position. The same open files can be started again elsewhere, as the 85 degree case does.
  EXPECT_EQ(files.startPolarWalk(90.0f).saoNumber, 11);  // index record 1
  EXPECT_EQ(files.nextPolarStar().saoNumber, 12);
  EXPECT_EQ(files.startPolarWalk(85.0f).saoNumber, 19);  // index record 9
  EXPECT_EQ(files.nextPolarStar().saoNumber, 20);
}

TEST_F(PolarWalkTest, IndexValuesBelowOneStartAtTheFirstRecord) {
  // The polar walk raises such values to record 1, where the right-ascension walk reports a bad
  // record number.
  for (std::int32_t low : {0, -7}) {
    writeIndex({{1, low}});
    StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::NorthPolar);
    EXPECT_EQ(files.startPolarWalk(90.0f).saoNumber, 1) << low;
  }
}

TEST_F(PolarWalkTest, ReadsPastTheEndYieldZeroRecords) {
  writeIndex({{1, kStars}, {2, kStars + 1}});
  StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::NorthPolar);
  EXPECT_EQ(files.startPolarWalk(90.0f).saoNumber, kStars);
  EXPECT_EQ(files.nextPolarStar(), SaoStarRecord{});
  // A second read past the end is still empty: this walk has no wrap, so the caller must decide
  // when to stop.
  EXPECT_EQ(files.nextPolarStar(), SaoStarRecord{});

  // 88.5 degrees is 3 half-degree bands from the pole, less 1 is index record 2, which holds 101
  // in a file of 100 stars.
  EXPECT_EQ(files.startPolarWalk(88.5f), SaoStarRecord{});  // index record 2: one past the end
}

TEST_F(PolarWalkTest, AStartBeyondTheIndexBeginsAtThePole) {
  StarFiles files = openStarFiles(WorkingDirectory(dir_.path()), StarFileSet::NorthPolar);
  // 10 degrees is 160 bands from the pole, less 1. The index has 20 records, so the missing one
  // reads as 0 and is raised to the first star.
  EXPECT_EQ(files.startPolarWalk(10.0f).saoNumber, 1);  // index record 159 does not exist
}

// ------------------------------------------------------------ opening

TEST(OpenStarFiles, MatchesNamesWithoutRegardToCase) {
  TempDir dir;
  writeStarFile(dir.path() / "Saonorth.dat", numberedStars(3));
  writeIndexFile(dir.path() / "SAONORTH.IDX", {2});
  writeStarFile(dir.path() / "SAO.DAT", numberedStars(3));
  writeIndexFile(dir.path() / "SaoIndex.Rnd", {1});

  StarFiles north = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::NorthPolar);
  // The polar index holds 2 and the whole-sky index 1, yet both give star 2, because only the
  // right-ascension walk steps past the record named.
  EXPECT_EQ(north.startPolarWalk(90.0f).saoNumber, 2);
  StarFiles whole = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::WholeSky);
  whole.startRaWalk(0.0);
  EXPECT_EQ(whole.nextRaStar().star.saoNumber, 2);
}

TEST(OpenStarFiles, ReportsMissingAndMisshapenFiles) {
  TempDir dir;
  // The directory is filled step by step, so each call meets one new fault: no files, then no
  // index, then a broken index, then a good index with a broken star file.
  EXPECT_EQ(expectError([&] { openStarFiles(WorkingDirectory(dir.path()), StarFileSet::SouthPolar); }), ErrorCode::kFileNotFound);

  writeStarFile(dir.path() / "saosouth.dat", numberedStars(2));
  EXPECT_EQ(expectError([&] { openStarFiles(WorkingDirectory(dir.path()), StarFileSet::SouthPolar); }), ErrorCode::kFileNotFound);

  writeBytes(dir.path() / "saosouth.idx", {1, 0, 0});  // three bytes: no whole index record
  EXPECT_EQ(expectError([&] { openStarFiles(WorkingDirectory(dir.path()), StarFileSet::SouthPolar); }), ErrorCode::kCorruptFile);

  writeIndexFile(dir.path() / "saosouth.idx", {1});
  // Five bytes beyond two whole records: a star file must be an exact multiple of the record size.
  std::vector<std::uint8_t> stars(2 * kSaoRecordSize + 5, 0);  // a partial third record
  writeBytes(dir.path() / "saosouth.dat", stars);
  EXPECT_EQ(expectError([&] { openStarFiles(WorkingDirectory(dir.path()), StarFileSet::SouthPolar); }), ErrorCode::kCorruptFile);
}

TEST(OpenStarFiles, EachSetOffersOnlyItsOwnWalk) {
  TempDir dir;
  writeStarFile(dir.path() / "sao.dat", numberedStars(3));
  writeIndexFile(dir.path() / "saoindex.rnd", {1});
  writeStarFile(dir.path() / "saosouth.dat", numberedStars(3));
  writeIndexFile(dir.path() / "saosouth.idx", {1});
  StarFiles whole = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::WholeSky);
  StarFiles south = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::SouthPolar);
  // Both sets open without error; asking for the other kind of walk is what fails, so the check
  // belongs to the start calls.
  EXPECT_EQ(expectError([&] { whole.startPolarWalk(-80.0f); }), ErrorCode::kIllegalFunctionCall);
  EXPECT_EQ(expectError([&] { south.startRaWalk(1.0); }), ErrorCode::kIllegalFunctionCall);
}

}  // namespace
}  // namespace noctavel

namespace noctavel {
namespace {

// 6000 stars of the northern polar file between 10 and 11.5 degrees from
// the pole, crowded towards the pole and unevenly within each band, a few
// at band edges exactly, with
// their sector index: for ends of the walk all over those bands (at the
// edges too), the walk about a small field counts, over its steps and the
// records they passed, exactly the records the plain ring walk reads up to
// the first one that ends it.
TEST(SectoredPolarWalk, EndsWhereTheRingWalkEnds) {
  constexpr int kStars = 6000;
  std::vector<SaoStarRecord> stars = numberedStars(kStars);
  for (int i = 0; i < kStars; ++i) {
    const double share = static_cast<double>(i) / kStars;
    double distance = 10.0 + 1.5 * share * share + 0.03 * std::sin(share * 60.0);
    if (i % 997 == 0) distance = 10.0 + 0.25 * std::floor((distance - 10.0) / 0.25);  // on a band's edge
    stars[static_cast<std::size_t>(i)].decCode = decCodeFor(90.0 - distance);
    stars[static_cast<std::size_t>(i)].raCode = raCodeFor(static_cast<double>(i * 7919 % 24000) / 1000.0);
  }
  std::sort(stars.begin(), stars.end(), [](const SaoStarRecord& a, const SaoStarRecord& b) { return a.decCode > b.decCode; });
  TempDir dir;
  writeStarFile(dir.path() / "saonorth.dat", stars);
  writeIndexFile(dir.path() / "saonorth.idx", std::vector<std::int32_t>(80, 1));
  const std::uint32_t fingerprint =
      starFileFingerprint(kStars, [&](std::int64_t n) { return encodeSaoRecord(stars[static_cast<std::size_t>(n - 1)]); });
  std::vector<std::int32_t> words;
  for (std::uint32_t word : polarSectorIndexWords(stars, true, fingerprint)) words.push_back(static_cast<std::int32_t>(word));
  writeIndexFile(dir.path() / "saonorth.sec", words);
  StarFiles files = openStarFiles(WorkingDirectory(dir.path()), StarFileSet::NorthPolar);

  std::vector<double> ends;
  for (double distance = 9.99; distance < 11.52; distance += 0.0037) ends.push_back(distance);
  for (int edge = 40; edge <= 46; ++edge) {
    for (double off : {-1e-4, -1e-9, 0.0, 1e-9, 1e-4}) ends.push_back(edge * 0.25 + off);
  }
  for (const double endDistance : ends) {
    PolarWalkField field;
    field.centreRa = 3.0;
    field.centreDec = 90.0 - 10.7;
    field.radius = 0.3;
    field.descending = true;
    field.endDec = static_cast<float>(90.0 - endDistance);
    std::int64_t plain = 1;
    while (plain <= kStars && !field.endsAfter(stars[static_cast<std::size_t>(plain - 1)].declinationDegrees())) ++plain;
    std::int64_t counted = 0;
    PolarWalkStep step = files.startPolarWalk(90.0f, field);
    while (true) {
      counted += step.passed + 1;
      if (step.star == SaoStarRecord{} || field.endsAfter(step.star.declinationDegrees())) break;
      ASSERT_LE(counted, kStars + 1);
      step = files.nextPolarStep();
    }
    EXPECT_EQ(counted, plain) << "end at " << endDistance << " degrees from the pole";
  }
}

}  // namespace
}  // namespace noctavel
