/*
 * Turns both positions into unit vectors and measures the chord between them, so right ascensions
 * on either side of 0 h need no special case.
 */
#pragma once
// Angular distance between two positions, for the sky tests.

#include <cmath>

#include "sky/horizontal_coordinates.h"

namespace noctavel::test {

inline double arcminutesBetween(const EquatorialPosition& a, const EquatorialPosition& b) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  const double ra1 = a.raHours * 15 * kRad, ra2 = b.raHours * 15 * kRad;
  const double d1 = a.decDegrees * kRad, d2 = b.decDegrees * kRad;
  const double x = std::cos(d1) * std::cos(ra1) - std::cos(d2) * std::cos(ra2);
  const double y = std::cos(d1) * std::sin(ra1) - std::cos(d2) * std::sin(ra2);
  const double z = std::sin(d1) - std::sin(d2);
  // Half the chord is the sine of half the angle, which stays precise for tiny separations.
  return 2 * std::asin(std::sqrt(x * x + y * y + z * z) / 2) / kRad * 60;
}

}  // namespace noctavel::test
