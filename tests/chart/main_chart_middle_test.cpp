/*
 * Checks mainChartMiddle by a round trip: the sky position it returns is projected forward with
 * the chart's own mapping and must land within a pixel of the chart's middle.
 */
#include "chart/main_chart_middle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"

namespace noctavel {
namespace {

TEST(MainChartMiddle, LiesAtTheMiddleOfTheChartItBelongsTo) {
  // Some centres lie outside the normal ranges, such as -1.5 h or 93.33 degrees; the returned
  // middle must be normalised all the same.
  struct Case {
    double ra;
    double dec;
  } cases[] = {{5, 0}, {0, 0}, {23.5, 10}, {-1.5, 23.33}, {12.001, 45}, {3, 75}, {6, -40}, {18, -75},
               {22, 76}, {0, 89}, {11, -80}, {20, -90}, {2.5, 93.33}, {4, -93.33}};
  for (const Case& c : cases) {
    const SkyPoint middle = mainChartMiddle(c.ra, c.dec);
    EXPECT_GE(middle.ra, 0) << c.ra << " " << c.dec;
    EXPECT_LT(middle.ra, 24) << c.ra << " " << c.dec;
    EXPECT_LE(std::fabs(middle.dec), 90) << c.ra << " " << c.dec;
    // Declination 75 itself still belongs to the stereographic chart; 76 is polar, whose middle is
    // ten rows higher.
    const bool stereographic = std::fabs(c.dec) <= 75;
    const PixelPoint p = stereographic ? projectStereographic(middle.ra, middle.dec, mainChartFrame(c.ra, c.dec))
                                       : projectPolarChart(middle.ra, middle.dec, c.ra, c.dec);
    const PixelPoint expected = stereographic ? PixelPoint{175, 172} : PixelPoint{175, 162};
    EXPECT_LE(std::abs(p.x - expected.x), 1) << c.ra << " " << c.dec;
    EXPECT_LE(std::abs(p.y - expected.y), 1) << c.ra << " " << c.dec;
  }
}

}  // namespace
}  // namespace noctavel
