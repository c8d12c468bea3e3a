/*
 * Builds the position line by splitting each coordinate into whole units and minutes.
 */
#include "search/coordinates_line.h"

#include <cmath>

#include "common/number_text.h"

namespace noctavel {

namespace {
const std::string kDegreeSign(1, static_cast<char>(248));
}

std::string coordinatesLine(double ra, double dec, NearZeroMinus minus) {
  const double hours = std::floor(ra);
  std::string line = "R.A.=" + numberText(hours) + "Hr" + numberText(std::floor((ra - hours) * 6000) / 100) + "'" +
                     "  " + "Dec= ";
  if (dec > -1 && dec < 0) line += minus == NearZeroMinus::Spaced ? "- " : "-";
  const double degrees = std::trunc(dec);
  // The degrees carry the sign, so the minutes drop it: -20.25 leaves -0.25, times 6000 is -1500,
  // shown as 15.
  line += numberText(degrees) + kDegreeSign + numberText(std::fabs(std::trunc((dec - degrees) * 6000)) / 100) + "'";
  return line;
}

}  // namespace noctavel
