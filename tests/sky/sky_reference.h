/*
 * Gives the sky tests an answer reckoned apart from the program's own code. Positions arrive in
 * hours and degrees, are converted to radians for the calculation, and go back to degrees, hours
 * or arcminutes.
 */
#pragma once
// What the sky tests check against: angular distances, and ERFA's observed
// place of a J2000 position (without refraction).

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "sky/horizontal_coordinates.h"

namespace noctavel::test {

// Takes the chord between two unit vectors, which keeps its precision for small angles and needs
// no care at 0 h.
inline double arcminutesBetween(const EquatorialPosition& a, const EquatorialPosition& b) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  const double ra1 = a.raHours * 15 * kRad, ra2 = b.raHours * 15 * kRad;
  const double d1 = a.decDegrees * kRad, d2 = b.decDegrees * kRad;
  const double x = std::cos(d1) * std::cos(ra1) - std::cos(d2) * std::cos(ra2);
  const double y = std::cos(d1) * std::sin(ra1) - std::cos(d2) * std::sin(ra2);
  const double z = std::sin(d1) - std::sin(d2);
  return 2 * std::asin(std::sqrt(x * x + y * y + z * z) / 2) / kRad * 60;
}

struct ObservedPlace {
  double altitude, azimuth;  // degrees, azimuth from north through east
  double hourAngle;          // hours
};

inline ObservedPlace observedPlace(const EquatorialPosition& star, const ObservingSite& site, double jdUt) {
  double azimuth = 0, zenithDistance = 0, hourAngle = 0, dec = 0, ra = 0, eo = 0;
  // Proper motion, parallax, radial velocity, UT1-UTC and polar motion are all zero, so `jdUt`
  // serves as both UTC and UT1. Zero pressure is what turns refraction off.
  eraAtco13(star.raHours * 15 * ERFA_DD2R, star.decDegrees * ERFA_DD2R, 0, 0, 0, 0, jdUt, 0, 0,
            site.longitude * ERFA_DD2R, site.latitude * ERFA_DD2R, site.elevation, 0, 0, 0, 0, 0, 0.55, &azimuth,
            &zenithDistance, &hourAngle, &dec, &ra, &eo);
  const double degrees = 180.0 / ERFA_DPI;
  // Altitude is the complement of the zenith distance: 60 degrees from the zenith is 30 degrees
  // up.
  return {90 - zenithDistance * degrees, azimuth * degrees, hourAngle * degrees / 15};
}

}  // namespace noctavel::test
