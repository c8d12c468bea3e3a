// The faint-star walks by declination through the polar files, read ahead
// on threads of their own, draw exactly what the passes reading the files
// themselves draw: the polar views and the stereographic views near a pole,
// fields from 0.5 to 60 degrees about both poles, centres whose walks pass
// the pole or run past the polar files' end, limits that leave records out,
// read in one piece or cut into many, with the busy glyph's count among
// what is compared; and a walk that meets a damaged sector index fails at
// the same star with the same error.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "chart/polar_sector_index.h"
#include "common/errors.h"
#include "shell/chart_parts.h"
#include "support/read_ahead_sky.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

using Sky = testing::ReadAheadSky;
using testing::kAlways;
using testing::kNever;

// Pieces of a few hundred records, six at most: the walks of the polar
// files (some 9 % of the sky) are cut into several from a few degrees on.
const FaintWalkPieces kSmallPieces{300, 6};

struct View {
  double ra;
  float dec;
  const char* field;
  bool polar;
  float limit;
};

const View kViews[] = {
    {0.7909806, 85.269639f, "0.5", true, 12.0f},
    {0.7909806, 85.269639f, "5", true, 12.0f},
    {0.7909806, 85.269639f, "20", true, 12.0f},  // the walks pass the pole
    {0.7909806, 85.269639f, "60", true, 12.0f},
    {12.0, 89.95f, "5", true, 12.0f},            // the pole in the field
    {18.3, 75.0f, "20", true, 12.0f},            // the field's cells, not the ring
    {23.99, 72.0f, "60", true, 9.0f},            // runs past the file's end; most records too faint
    {6.0, -80.0f, "20", true, 12.0f},
    {14.5, -88.0f, "60", true, 7.5f},
    {3.0, -70.0f, "5", true, 12.0f},
    {2.0, 80.0f, "20", false, 12.0f},            // stereographic views walking the polar files
    {0.5, 88.0f, "60", false, 12.0f},
    {14.0, -78.0f, "5", false, 12.0f},
    {20.0, -84.0f, "20", false, 10.0f},
};

std::string viewText(const View& v) {
  return std::to_string(v.ra) + " h " + std::to_string(v.dec) + ", field " + v.field + (v.polar ? " polar" : " stereo") +
         ", limit " + std::to_string(v.limit);
}

TEST(ReadAheadPolarWalks, DrawAsThePassesReadingTheFilesThemselves) {
  Sky ahead, cut, plain;
  for (const View& v : kViews) {
    ASSERT_EQ(plain.draw(v.ra, v.dec, v.field, v.polar, kNever, {}, v.limit), "") << viewText(v);
    ASSERT_EQ(ahead.draw(v.ra, v.dec, v.field, v.polar, kAlways, {}, v.limit), "") << viewText(v);
    const std::int64_t handOvers = faintWalkHandOversInProcess();
    ASSERT_EQ(cut.draw(v.ra, v.dec, v.field, v.polar, kAlways, kSmallPieces, v.limit), "") << viewText(v);
    const std::string drawn = plain.drawnState();
    EXPECT_TRUE(ahead.drawnState() == drawn) << viewText(v);
    EXPECT_TRUE(cut.drawnState() == drawn) << viewText(v);
    EXPECT_GT(plain.program.telescopeStars.drawn, 0) << viewText(v);
    // The wide walks are read in pieces, handed over from one to the next.
    if (std::string(v.field) == "60") {
      EXPECT_GT(faintWalkHandOversInProcess(), handOvers) << viewText(v);
    }
  }
}

TEST(ReadAheadPolarWalks, TheBusyGlyphCountsWhatTheFindersWalkPassesOver) {
  // A finder view about a field short of the pole reads its cells, passing
  // over the rest of the ring: the glyph counts those records too.
  Sky ahead, plain;
  for (const char* field : {"5", "20"}) {
    ASSERT_EQ(plain.draw(18.3, 75.0f, field, true, kNever), "");
    const std::int64_t handOvers = faintWalkHandOversInProcess();
    ASSERT_EQ(ahead.draw(18.3, 75.0f, field, true, kAlways, kSmallPieces), "");
    EXPECT_EQ(ahead.program.window.spinnerCounter, plain.program.window.spinnerCounter) << field;
    EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << field;
    // The 20-degree walks by cell are cut into pieces, too.
    if (std::string(field) == "20") {
      EXPECT_GT(faintWalkHandOversInProcess(), handOvers);
    }
  }
}

// A working copy's sector index of the northern file, word by word.
testing::RecordListWords sectorIndexWords(const Sky& sky) {
  return {sky.dir / "saonorth.sec", 4, static_cast<std::size_t>(polarCellCount())};
}

TEST(ReadAheadPolarWalks, ADamagedSectorIndexFailsAtTheSameStar) {
  // An entry of a cell the walks of 20-degree polar views about 18.3 h
  // +75 degrees read, halfway along them, names instead a record of the
  // same band 12 hours away: a record outside its cell, met mid-walk.
  Sky ahead, plain;
  for (const Sky* sky : {&ahead, &plain}) {
    testing::RecordListWords index = sectorIndexWords(*sky);
    const int band = polarSectorBand(15.0);
    // The first cell holding a record from each right ascension on.
    const auto cellFrom = [&](double ra) {
      auto cell = static_cast<std::size_t>(polarCellsBefore(band) + polarSector(band, ra));
      while (index.entries(cell).first == index.entries(cell).second) ++cell;
      return index.entries(cell);
    };
    const auto [begin, end] = cellFrom(18.3);
    const std::size_t away = cellFrom(6.3).first;
    ASSERT_LT(away, index.entries(polarCellsBefore(band + 1)).first);
    index.copy(away, begin + (end - begin) / 2);
  }
  // Each drawing both ways, so that the busy glyph's counts keep in step.
  for (const FaintWalkPieces pieces : {FaintWalkPieces{}, kSmallPieces}) {
    const std::string error = plain.draw(18.3, 75.0f, "20", true, kNever);
    EXPECT_NE(error.find("87 "), std::string::npos) << error;
    EXPECT_NE(error.find("lies outside cell"), std::string::npos) << error;
    EXPECT_GT(plain.program.telescopeStars.drawn, 100);
    const std::int64_t handOvers = faintWalkHandOversInProcess();
    EXPECT_EQ(ahead.draw(18.3, 75.0f, "20", true, kAlways, pieces), error) << pieces.stars;
    EXPECT_TRUE(ahead.drawnState() == plain.drawnState()) << pieces.stars;
    // Cut into pieces, the damage lies in a later piece than the first.
    if (pieces.stars == kSmallPieces.stars) {
      EXPECT_GT(faintWalkHandOversInProcess(), handOvers);
    }
  }
}

}  // namespace
}  // namespace noctavel
