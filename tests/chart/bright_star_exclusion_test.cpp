// The stars of the Stars table are kept out of the faint-star files: the
// rule on a few made-up stars, and the built files against the committed
// bright-star table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bright_star_exclusion.h"
#include "chart/star_files.h"
#include "common/data_file_lookup.h"
#include "gzip_text.h"
#include "star_file_writer.h"

namespace noctavel {
namespace {

using resources::BrightStarKey;
using resources::FaintStar;

// Checks that a star of the bright-star table doesn't turn up again among the faint stars. Made-up
// stars exercise the rule in withoutBrightStars, then the built sao.dat is decoded and searched
// around each bright star that has a magnitude. A last test cuts a gzip table short and expects
// the reader to refuse it.
FaintStar faint(std::int32_t sao, std::int32_t hip, std::int32_t hd, double ra, double dec, double magnitude) {
  FaintStar star;
  star.sao = sao;
  star.hip = hip;
  star.hd = hd;
  star.ra = ra;
  star.dec = dec;
  star.magnitude = magnitude;
  return star;
}

TEST(BrightStarExclusion, ByNumberOrByPositionAndMagnitude) {
  // The fields are HIP, HD, right ascension in hours, declination in degrees and magnitude. Zero
  // stands for no number and must not match another zero, or stars 5 and 6 would be dropped
  // because of the second entry.
  const std::vector<BrightStarKey> bright{{100, 2000, 5.0, 20.0, 4.0}, {0, 3000, 23.9999, -40.0, 5.5}};
  const double arcsecond = 1.0 / 3600.0;
  const std::vector<FaintStar> stars{
      faint(1, 100, 0, 6.0, 30.0, 9.0),                          // its HIP number
      faint(2, 0, 2000, 7.0, 30.0, 9.0),                          // its HD number
      faint(3, 0, 0, 5.0, 20.0 + 9 * arcsecond, 4.8),             // a Tycho twin 9" away
      faint(4, 0, 0, 0.00005, -40.0, 6.0),                        // across 0 h, 3" away
      faint(5, 0, 0, 5.0, 20.0 + 9 * arcsecond, 6.5),             // a companion far fainter
      faint(6, 0, 0, 5.0, 20.0 + 12 * arcsecond, 4.0),            // 12" away
      faint(7, 101, 0, 5.0, 20.0, 4.0),                           // another Hipparcos star
  };
  const resources::BrightStarExclusion result = resources::withoutBrightStars(stars, bright);
  EXPECT_EQ(result.byNumber, 2u);
  // Stars 3 and 4 go by position, their magnitudes 0.8 and 0.5 from the bright star's; star 5 is
  // as near as star 3 but 2.5 fainter and stays. Star 7 stays although place and magnitude match
  // exactly, since it has a different HIP number.
  EXPECT_EQ(result.byPosition, 2u);
  std::vector<std::int32_t> kept;
  for (const FaintStar& star : result.kept) kept.push_back(star.sao);
  EXPECT_EQ(kept, (std::vector<std::int32_t>{5, 6, 7}));
}

TEST(BrightStarExclusion, NoStarOfTheStarsTableIsInTheBuiltStarFiles) {
  const std::filesystem::path data = std::filesystem::path(NOCTAVEL_TEST_FIXTURES).parent_path().parent_path() / "data";
  const auto bright = resources::readBrightStarKeys(data / "sources" / "bright_stars.tsv");
  const auto file = findFileIgnoringCase(NOCTAVEL_TEST_DATA_DIR, "sao.dat");
  ASSERT_TRUE(file);
  const std::vector<std::uint8_t> bytes = test_support::readBytes(*file);
  std::vector<SaoStarRecord> stars;
  for (std::size_t at = 0; at + kSaoRecordSize <= bytes.size(); at += kSaoRecordSize) {
    stars.push_back(decodeSaoRecord(std::span<const std::uint8_t, kSaoRecordSize>(&bytes[at], kSaoRecordSize)));
  }
  // Order by declination code lets the search below start by bisection and stop at the first star
  // beyond the window.
  std::sort(stars.begin(), stars.end(), [](const SaoStarRecord& a, const SaoStarRecord& b) { return a.decCode < b.decCode; });
  // A star of the table drawn again from the files would sit at its very
  // position (within the 0.0001 degree the sources give) with its V.
  const double window = 1.0 / 3600.0;
  std::size_t twice = 0;
  for (const BrightStarKey& star : bright) {
    if (!star.magnitude) continue;
    auto at = std::lower_bound(stars.begin(), stars.end(), decCodeFor(star.dec - window),
                               [](const SaoStarRecord& s, std::int32_t code) { return s.decCode < code; });
    for (; at != stars.end() && at->declinationDegrees() <= star.dec + window; ++at) {
      // remainder takes the short way round through 0 h: 0.00005 minus 23.9999 gives 0.00015 h,
      // not nearly -24. The factor 15 turns hours into degrees, and the cosine shrinks them to a
      // distance on the sky.
      const double dRa = std::remainder(at->rightAscensionHours() - star.ra, 24.0) * 15.0 *
                         std::cos(star.dec * 3.14159265358979323846 / 180.0);
      if (std::fabs(dRa) <= window && std::fabs(at->magnitude() - *star.magnitude) <= 0.15) ++twice;
    }
  }
  EXPECT_EQ(twice, 0u);
}

TEST(GzipTableText, ATruncatedStreamIsRefusedNamingTheFile) {
  test_support::TempDir dir;
  const std::filesystem::path data = std::filesystem::path(NOCTAVEL_TEST_FIXTURES).parent_path().parent_path() / "data";
  const std::vector<std::uint8_t> whole = test_support::readBytes(data / "sources" / "faint_stars.tsv.gz");
  const std::filesystem::path cut = dir.path() / "cut.tsv.gz";
  {
    // The enclosing block closes the stream, so the half file is written out before it is read.
    std::ofstream out(cut, std::ios::binary);
    out.write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(whole.size() / 2));
  }
  try {
    resources::readTableText(cut);
    ADD_FAILURE() << "a truncated stream was read";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("cut.tsv.gz"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace noctavel
