/*
 * Checks the text line that shows a right ascension in hours and a declination in degrees, with
 * minutes cut to two decimals.
 */
#include "search/coordinates_line.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

struct Case {
  double ra, dec;
  NearZeroMinus minus;
  const char* expected;
};

TEST(CoordinatesLine, CutsMinutesToTheHundredthAndSignsDeclinationsJustBelowZero) {
  // Minutes are cut, never rounded up: 8.375 gives 8.37, and 23.99999999 hours stays at 23Hr
  // 59.99'. At -0.5 degrees the whole degrees are 0 and carry no sign, so the minus is written
  // separately, spaced as NearZeroMinus says; at -1.0 the number brings its own.
  const Case cases[] = {
      {5.5, -20.25, NearZeroMinus::Tight, "R.A.= 5Hr 30'  Dec= -20\xF8 15'"},
      {5.5, -20.25, NearZeroMinus::Spaced, "R.A.= 5Hr 30'  Dec= -20\xF8 15'"},
      {0.0, -0.5, NearZeroMinus::Spaced, "R.A.= 0Hr 0'  Dec= -  0\xF8 30'"},
      {0.0, -0.5, NearZeroMinus::Tight, "R.A.= 0Hr 0'  Dec= - 0\xF8 30'"},
      {0.0, -1.0, NearZeroMinus::Spaced, "R.A.= 0Hr 0'  Dec= -1\xF8 0'"},
      {0.0, 0.0, NearZeroMinus::Spaced, "R.A.= 0Hr 0'  Dec=  0\xF8 0'"},
      {23.99999999, 89.99999999, NearZeroMinus::Tight, "R.A.= 23Hr 59.99'  Dec=  89\xF8 59.99'"},
      // minutes that are no exact binary fraction (Regulus: 10h 8.37', 16 deg 8.71')
      {10.0 + 8.375 / 60, 16.0 + 8.715 / 60, NearZeroMinus::Tight, "R.A.= 10Hr 8.37'  Dec=  16\xF8 8.71'"},
      {12.0 + 0.999 / 60, -45.0 - 0.999 / 60, NearZeroMinus::Tight, "R.A.= 12Hr .99'  Dec= -45\xF8 .99'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coordinatesLine(c.ra, c.dec, c.minus), c.expected) << c.ra << " " << c.dec;
  }
}

}  // namespace
}  // namespace noctavel
