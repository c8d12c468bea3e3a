// The catalogue walks that read only the region of the sky they can draw,
// through the Stars and Deep tables' place indexes, draw exactly what the
// plain walks draw: the telescope views' bright-star and deep-sky walks (by
// right ascension and by declination) and the main chart's star walk, the
// same pixels, the same plotted-table entries in the same order, the same
// record copies, and the main chart's centre left as the plain walk leaves
// it. The plain walks are the reference: the same program over a copy of
// the built data whose catalogue has no place indexes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "catalogue/catalogue_db.h"
#include "chart/main_chart.h"
#include "shell/chart_parts.h"
#include "support/real_data_program.h"

namespace noctavel {
namespace {

struct Sky : testing::RealDataProgram {
  explicit Sky(bool placed) {
    readyForViews();
    if (!placed) {
      sqlite3* db = nullptr;
      EXPECT_EQ(sqlite3_open((dir / "stardata.dbf").c_str(), &db), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, "DROP TABLE Stars_Place; DROP TABLE Deep_Place", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
  }
};

// Stars and Deep rows read in this process so far.
std::int64_t rowsRead() {
  return catalogueRowsReadInProcess(TableKind::Stars) + catalogueRowsReadInProcess(TableKind::Deep);
}

struct Centre {
  double ra;
  float dec;
};

// The equator, both sides of 0 h, mid-latitudes, the main chart's limit of
// 75 degrees either side, the polar files' region and the poles.
constexpr Centre kCentres[] = {{5.58814, -5.3911f}, {0.0, 0.0f},   {23.995, 12.0f}, {0.004, -31.0f},
                               {12.0, 54.9f},       {22.0, 75.0f}, {6.0, -75.0f},   {23.9, 74.9f},
                               {0.1, -74.5f},       {3.0, 85.0f},  {9.0, -89.99f},  {0.0, 90.0f},
                               {23.9, -90.0f},      {20.0, -60.0f}, {0.02, 62.0f},  {12.0, 87.5f}};
const char* const kFields[] = {"0.5", "2", "5", "15", "30", "60"};

TEST(PlaceWalks, TelescopeViewsDrawAsThePlainWalksDo) {
  Sky placed(true), plain(false);
  std::int64_t placedRows = 0, plainRows = 0;
  for (const bool polar : {false, true}) {
    for (const Centre& c : kCentres) {
      for (const char* field : kFields) {
        for (Sky* sky : {&placed, &plain}) {
          sky->aimViews(c.ra, c.dec, field, 6.0f);
          const std::int64_t before = rowsRead();
          drawTelescopeViewsOf(sky->program, polar);
          (sky == &placed ? placedRows : plainRows) += rowsRead() - before;
        }
        EXPECT_TRUE(placed.drawnState() == plain.drawnState())
            << (polar ? "polar" : "stereographic") << " views at " << c.ra << " h " << c.dec << ", field " << field;
      }
    }
  }
  EXPECT_LT(placedRows, plainRows) << "the place walks read only their regions";
}

TEST(PlaceWalks, TheMainChartDrawsAsThePlainWalkDoes) {
  Sky placed(true), plain(false);
  std::int64_t placedRows = 0, plainRows = 0;
  for (const Centre& c : kCentres) {
    if (std::fabs(c.dec) > 75.0f) continue;  // the polar chart's
    for (const double ra : {c.ra, c.ra + 0.37, c.ra - 0.6}) {
      for (Sky* sky : {&placed, &plain}) {
        sky->aimViews(ra, c.dec, "1", 6.0f);
        sky->program.mainChartStars.count = 1;
        const std::int64_t before = rowsRead();
        plotMainChart(mainChartDrawingOf(sky->program));
        (sky == &placed ? placedRows : plainRows) += rowsRead() - before;
      }
      EXPECT_TRUE(placed.drawnState() == plain.drawnState()) << "main chart at " << ra << " h " << c.dec;
      EXPECT_GT(placed.program.mainChartStars.count, 1) << ra << " h " << c.dec;
    }
  }
  EXPECT_LT(placedRows, plainRows) << "the place walk reads only its region";
}

}  // namespace
}  // namespace noctavel
