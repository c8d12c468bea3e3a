// The faint-star walks read ahead on threads of their own draw exactly what
// the pass reading the file itself draws: the same pixels, plotted tables,
// record copies and display list, for fields from 0.5 to 60 degrees about
// centres on both sides of 0 h and far from the equator, read in one piece
// or cut into many; and a walk that meets a damaged band index fails at the
// same star with the same error, the other view's walk (and the walk's
// other pieces) stopped on the way. The catalogue walks of the views read
// ahead with them draw as the passes reading the catalogue themselves, and
// fail with the same error at the same point.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "chart/star_band_index.h"
#include "common/errors.h"
#include "shell/chart_parts.h"
#include "support/read_ahead_sky.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

using Sky = testing::ReadAheadSky;
using testing::kAlways;
using testing::kNever;

// Pieces of a thousand records or so, six at most: even a 20-degree walk is
// cut into several.
const FaintWalkPieces kSmallPieces{1000, 6};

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
      ASSERT_EQ(ahead.draw(c.ra, c.dec, field, false, kAlways), "");
      ASSERT_EQ(plain.draw(c.ra, c.dec, field, false, kNever), "");
      EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << "views at " << c.ra << " h " << c.dec << ", field " << field;
      if (std::string(field) == "60") {
        EXPECT_GT(ahead.program.telescopeStars.drawn, 20000);
      }
    }
  }
}

TEST(ReadAheadWalks, WalksCutIntoPiecesDrawAsOneWalk) {
  struct View {
    double ra;
    float dec;
    const char* field;
    float limit;
  };
  const View views[] = {
      {23.995, 12.0f, "20", 12.0f},   // the slice passes 24 h: pieces before and after the wrap
      {0.004, -31.0f, "60", 12.0f},   // starts before 24 h, most of it after
      {12.0, 54.9f, "60", 12.0f},     // reaches to 86 degrees north
      {18.3, -70.0f, "60", 12.0f},    // holds the south pole: the whole of 24 h, from the first band on
      {3.0, 62.0f, "20", 12.0f},      // just short of the polar files' walk
      {5.58814, -5.3911f, "60", 7.0f},  // most records between the pieces' starts are too faint
      {5.58814, -5.3911f, "60", 9.5f},
      {5.58814, -5.3911f, "20", 0.5f},  // none within the limits: round the whole sky twice
  };
  Sky ahead, plain;
  for (const View& v : views) {
    const std::int64_t handOvers = faintWalkHandOversInProcess();
    ASSERT_EQ(ahead.draw(v.ra, v.dec, v.field, false, kAlways, kSmallPieces, v.limit), "");
    EXPECT_GT(faintWalkHandOversInProcess(), handOvers) << "views at " << v.ra << " h " << v.dec;
    ASSERT_EQ(plain.draw(v.ra, v.dec, v.field, false, kNever, {}, v.limit), "");
    EXPECT_TRUE(ahead.drawnState() == plain.drawnState())
        << "views at " << v.ra << " h " << v.dec << ", field " << v.field << ", limit " << v.limit;
  }
}

// A working copy's band index, word by word.
testing::RecordListWords bandIndexWords(const Sky& sky) {
  return {sky.dir / std::string(kStarBandIndexName), kStarBandHeaderWords, static_cast<std::size_t>(kDecBandCount)};
}

TEST(ReadAheadWalks, ADamagedBandIndexFailsAtTheSameStar) {
  Sky ahead, plain;
  // A record of a band the walks of 60-degree views about M42 read, named
  // again further on in the same band, where the walks read it: the band is
  // out of order there.
  for (const Sky* sky : {&ahead, &plain}) {
    testing::RecordListWords index = bandIndexWords(*sky);
    const auto [begin, end] = index.entries(static_cast<std::size_t>(declinationBand(-5.0)));
    ASSERT_GT(end - begin, 100u);
    // The band's entries run in right ascension: about 4.8 h and 6 h.
    index.copy(begin + (end - begin) / 5, begin + (end - begin) / 4);
  }
  const std::string error = ahead.draw(5.58814, -5.3911f, "60", false, kAlways);
  EXPECT_EQ(error.substr(0, 3), "87 ");
  EXPECT_EQ(plain.draw(5.58814, -5.3911f, "60", false, kNever), error);
  EXPECT_TRUE(ahead.drawnState() == plain.drawnState());
  // Cut into pieces, the damage lies in a later piece than the first: the
  // walk still fails there, after the pieces before it.
  const std::int64_t handOvers = faintWalkHandOversInProcess();
  EXPECT_EQ(ahead.draw(5.58814, -5.3911f, "60", false, kAlways, kSmallPieces), error);
  EXPECT_GT(faintWalkHandOversInProcess(), handOvers);
  EXPECT_TRUE(ahead.drawnState() == plain.drawnState());
}

TEST(ReadAheadWalks, ABandDamagedJustAfterAPiecesStartIsNotHandedOver) {
  // Just after a multiple of kWalkPieceRecords along the walks of 60-degree
  // views about M42, the second to the 31st entries of the band at -5
  // degrees naming records beyond it repeat the last record before it: the
  // walk reading on fails there, while a piece taken up at that multiple
  // finds its place in the band past the run. Standing elsewhere than the
  // walk reaching it, the piece is not handed the walk, which fails where
  // the plain pass fails.
  for (std::int64_t at = 17 * StarFiles::kWalkPieceRecords; at <= 30 * StarFiles::kWalkPieceRecords;
       at += StarFiles::kWalkPieceRecords) {
    Sky ahead, plain;
    for (const Sky* sky : {&ahead, &plain}) {
      testing::RecordListWords index = bandIndexWords(*sky);
      auto [first, end] = index.entries(static_cast<std::size_t>(declinationBand(-5.0)));
      while (first < end && index.word(first) <= static_cast<std::uint32_t>(at)) ++first;
      ASSERT_LT(first + 40, end);
      for (std::size_t k = first + 1; k <= first + 30; ++k) {
        std::memcpy(index.bytes.data() + 4 * k, index.bytes.data() + 4 * (first - 1), 4);
      }
      test_support::writeBytes(index.file, index.bytes);
    }
    const std::string error = plain.draw(5.58814, -5.3911f, "60", false, kNever);
    EXPECT_NE(error.find("names record"), std::string::npos) << at << " " << error;
    EXPECT_EQ(ahead.draw(5.58814, -5.3911f, "60", false, kAlways, kSmallPieces), error) << at;
    EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << at;
  }
}

TEST(ReadAheadWalks, ARecordInTheWrongBandFailsAtTheSameStarInAnyPiece) {
  // One entry of a band the walks of 60-degree views about M42 read, at a
  // place along the walk, names instead a record of another band lying
  // between its neighbours in the file: a record of a band the walk also
  // reads (named twice, in the same stretch of records) or of one beyond its
  // reach (a record outside its band).
  struct Damage {
    double along;  // of the walk's right ascensions, 3.4 h to 7.8 h
    double otherDec;
    const char* error;
  };
  const Damage damages[] = {{0.15, -9.75, "band 321 names record"},
                            {0.5, -9.75, "band 321 names record"},
                            {0.85, -9.75, "band 321 names record"},
                            {0.3, 45.0, "lies outside band"},
                            {0.7, 45.0, "lies outside band"}};
  for (const Damage& damage : damages) {
    Sky ahead, plain;
    for (const Sky* sky : {&ahead, &plain}) {
      testing::RecordListWords index = bandIndexWords(*sky);
      const auto [begin, end] = index.entries(static_cast<std::size_t>(declinationBand(-10.0)));
      const auto [otherBegin, otherEnd] = index.entries(static_cast<std::size_t>(declinationBand(damage.otherDec)));
      std::size_t at = begin + static_cast<std::size_t>(static_cast<double>(end - begin) * (3.4 + damage.along * 4.4) / 24.0);
      std::size_t other = otherBegin;
      for (; at + 1 < end; ++at) {
        while (other < otherEnd && index.word(other) <= index.word(at - 1)) ++other;
        if (other < otherEnd && index.word(other) < index.word(at + 1)) break;
      }
      ASSERT_LT(at + 1, end);
      index.copy(other, at);
    }
    const std::string error = plain.draw(5.58814, -5.3911f, "60", false, kNever);
    EXPECT_NE(error.find(damage.error), std::string::npos) << error;
    EXPECT_EQ(ahead.draw(5.58814, -5.3911f, "60", false, kAlways, kSmallPieces), error) << damage.along;
    EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << damage.along;
  }
}

// Runs `sql` on the catalogue of `sky`'s working copy.
void changeCatalogue(const Sky& sky, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((sky.dir / "stardata.dbf").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The views the catalogue walks are read ahead for: by right ascension
// (M42), by declination in the polar form and near a pole in the
// stereographic form (NGC 188).
struct CatalogueView {
  double ra;
  float dec;
  bool polar;
};
constexpr CatalogueView kCatalogueViews[] = {
    {5.58814, -5.3911f, false}, {0.7909806, 85.269639f, true}, {0.7909806, 85.269639f, false}};

TEST(ReadAheadWalks, CatalogueWalksReadAheadDrawAndFailAsThePassesReadingThemselves) {
  // Without the place indexes the passes walk the catalogue themselves.
  {
    Sky ahead, plain;
    for (const Sky* sky : {&ahead, &plain}) changeCatalogue(*sky, "DROP TABLE Stars_Place; DROP TABLE Deep_Place");
    for (const CatalogueView& v : kCatalogueViews) {
      for (const char* field : {"20", "60"}) {
        ASSERT_EQ(ahead.draw(v.ra, v.dec, field, v.polar, kAlways), "");
        ASSERT_EQ(plain.draw(v.ra, v.dec, field, v.polar, kNever), "");
        EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << v.dec << " " << v.polar << " " << field;
      }
    }
  }
  // A deep-sky place index the query cannot read fails the finder's deep-sky
  // pass, after its stars, read ahead or not.
  Sky ahead, plain;
  for (const Sky* sky : {&ahead, &plain}) {
    changeCatalogue(*sky, "DROP TABLE Deep_Place; CREATE TABLE Deep_Place (id INTEGER PRIMARY KEY)");
  }
  for (const CatalogueView& v : kCatalogueViews) {
    const std::string error = ahead.draw(v.ra, v.dec, "60", v.polar, kAlways);
    EXPECT_NE(error, "");
    EXPECT_EQ(plain.draw(v.ra, v.dec, "60", v.polar, kNever), error);
    EXPECT_GT(ahead.program.telescopeStars.drawn, 1000);
    EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << v.dec << " " << v.polar;
  }
}

}  // namespace
}  // namespace noctavel
