// The telescope views' walks that read only the declination bands a field
// reaches, and the polar walks that read only the cells of polar distance
// and right ascension it reaches, draw exactly what the walks through the
// whole right-ascension strip or polar ring draw: the same pixels (the busy
// glyph too), the same plotted-table entries in the same order, the same
// record copies, the same busy-glyph count. The strip and ring walks are the
// reference: the same program over a copy of the built data without the
// band and sector indexes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chart/star_band_index.h"
#include "chart/star_files.h"
#include "shell/chart_parts.h"
#include "support/real_data_program.h"

namespace noctavel {
namespace {

struct Sky : testing::RealDataProgram {
  explicit Sky(bool banded) {
    readyForViews();
    if (!banded) {
      for (const StarFileSet set : {StarFileSet::WholeSky, StarFileSet::NorthPolar, StarFileSet::SouthPolar}) {
        std::filesystem::remove(dir / starFileNames(set).cells);
      }
    }
  }
};

struct Centre {
  double ra;
  float dec;
};

// The equator and mid-latitudes, both sides of 0 h, the band edges of the
// polar files' region, both sides of the main chart's switch at 75 degrees,
// the polar files' rings at either pole (0 h and 24 h both sides) and the
// poles themselves.
constexpr Centre kCentres[] = {{5.58814, -5.3911f}, {0.0, 0.0f},    {23.995, 12.0f}, {0.004, -31.0f},
                               {12.0, 54.9f},       {7.5, 55.1f},   {6.0, 74.9f},    {18.3, -74.9f},
                               {2.0, 75.1f},        {14.0, -75.1f}, {3.0, 85.0f},    {9.0, -89.99f},
                               {0.0, 90.0f},        {23.9, -90.0f}, {20.0, -60.0f},  {23.99, -58.0f},
                               {0.02, 62.0f},       {12.0, 87.5f},  {6.0, -86.0f}};
const char* const kFields[] = {"0.5", "1", "2.5", "5", "10", "20", "30", "45", "60"};

TEST(BandWalks, TelescopeViewsDrawAsTheStripWalksDo) {
  Sky banded(true), strip(false);
  for (const bool polar : {false, true}) {
    for (const Centre& c : kCentres) {
      for (const char* field : kFields) {
        for (Sky* sky : {&banded, &strip}) {
          sky->aimViews(c.ra, c.dec, field, 12.0f);
          drawTelescopeViewsOf(sky->program, polar);
        }
        EXPECT_TRUE(banded.drawnState() == strip.drawnState())
            << (polar ? "polar" : "stereographic") << " views at " << c.ra << " h " << c.dec << ", field " << field;
      }
    }
  }
}

}  // namespace
}  // namespace noctavel
