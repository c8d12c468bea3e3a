// The faint-star walks read ahead on threads of their own draw exactly what
// the pass reading the file itself draws: the same pixels, plotted tables,
// record copies and display list, for fields from 0.5 to 60 degrees about
// centres on both sides of 0 h and far from the equator; and a walk that
// meets a damaged band index fails at the same star with the same error,
// the other view's walk stopped on the way.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "chart/star_band_index.h"
#include "common/errors.h"
#include "shell/chart_parts.h"
#include "support/real_data_program.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

struct Sky : testing::RealDataProgram {
  Sky() { readyForViews(); }

  // Both views at the centre, their faint-star walks read ahead from
  // `prefetchFrom` records on. The error's code and text, "" for none.
  std::string draw(double ra, float dec, const std::string& field, std::int64_t prefetchFrom) {
    aimViews(ra, dec, field, 12.0f);
    program.chartDisplay = {};
    TelescopeViewInputs in = telescopeViewInputsOf(program);
    in.prefetchFrom = prefetchFrom;
    TelescopeViewTables tables = telescopeViewTablesOf(program);
    try {
      drawTelescopeViews(in, tables, selectionPagesOf(program), false);
    } catch (const RuntimeError& error) {
      return std::to_string(error.code()) + " " + error.what();
    }
    return "";
  }
};

constexpr std::int64_t kAlways = 0, kNever = std::numeric_limits<std::int64_t>::max();

TEST(ReadAheadWalks, DrawAsThePassReadingTheFileItself) {
  struct Centre {
    double ra;
    float dec;
  };
  const Centre centres[] = {{5.58814, -5.3911f}, {23.995, 12.0f}, {0.004, -31.0f}, {12.0, 54.9f}, {18.3, -60.0f}};
  const char* const fields[] = {"0.5", "5", "20", "60"};
  Sky ahead, plain;
  for (const Centre& c : centres) {
    for (const char* field : fields) {
      ASSERT_EQ(ahead.draw(c.ra, c.dec, field, kAlways), "");
      ASSERT_EQ(plain.draw(c.ra, c.dec, field, kNever), "");
      EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << "views at " << c.ra << " h " << c.dec << ", field " << field;
      if (std::string(field) == "60") EXPECT_GT(ahead.program.telescopeStars.drawn, 20000);
    }
  }
}

TEST(ReadAheadWalks, ADamagedBandIndexFailsAtTheSameStar) {
  Sky ahead, plain;
  // A record of a band the walks of 60-degree views about M42 read, named
  // again further on in the same band, where the walks read it: the band is
  // out of order there.
  for (Sky* sky : {&ahead, &plain}) {
    const auto file = sky->dir / std::string(kStarBandIndexName);
    std::vector<std::uint8_t> bytes = test_support::readBytes(file);
    const auto word = [&](std::size_t at) {
      std::uint32_t value;
      std::memcpy(&value, bytes.data() + 4 * at, 4);
      return value;
    };
    const std::size_t entries = kStarBandHeaderWords + kDecBandCount + 1;
    const auto band = static_cast<std::size_t>(declinationBand(-5.0));
    const std::size_t begin = entries + word(kStarBandHeaderWords + band);
    const std::size_t end = entries + word(kStarBandHeaderWords + band + 1);
    ASSERT_GT(end - begin, 100u);
    // The band's entries run in right ascension: about 4.8 h and 6 h.
    std::memcpy(bytes.data() + 4 * (begin + (end - begin) / 4), bytes.data() + 4 * (begin + (end - begin) / 5), 4);
    test_support::writeBytes(file, bytes);
  }
  const std::string error = ahead.draw(5.58814, -5.3911f, "60", kAlways);
  EXPECT_EQ(error.substr(0, 3), "87 ");
  EXPECT_EQ(plain.draw(5.58814, -5.3911f, "60", kNever), error);
  EXPECT_TRUE(ahead.drawnState() == plain.drawnState());
}

}  // namespace
}  // namespace noctavel
