/*
 * Precesses a position by computing three rotation angles for the time span, turning the unit
 * vector through them and converting the result back to degrees.
 */
#include "precession.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace noctavel::extract {

EquatorialDegrees precessFromJ2000(EquatorialDegrees position, double t) {
  constexpr double kArcsecond = std::numbers::pi / (180.0 * 3600.0);
  constexpr double kDegree = std::numbers::pi / 180.0;
  // The polynomials yield arcseconds; at t = 0 all three angles vanish, and a negative t leads to
  // an earlier equinox.
  const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * kArcsecond;
  const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * kArcsecond;
  const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * kArcsecond;

  const double ra = position.ra * kDegree;
  const double dec = position.dec * kDegree;
  const double a = std::cos(dec) * std::sin(ra + zeta);
  const double b = std::cos(theta) * std::cos(dec) * std::cos(ra + zeta) - std::sin(theta) * std::sin(dec);
  const double c = std::sin(theta) * std::cos(dec) * std::cos(ra + zeta) + std::cos(theta) * std::sin(dec);

  double precessedRa = (std::atan2(a, b) + z) / kDegree;
  precessedRa = std::fmod(precessedRa, 360.0);
  // std::fmod keeps the sign of its argument, so -10 has to be lifted to 350.
  if (precessedRa < 0) precessedRa += 360.0;
  // Rounding can push c just past 1 near a pole, where asin would return NaN.
  return {precessedRa, std::asin(std::clamp(c, -1.0, 1.0)) / kDegree};
}

}  // namespace noctavel::extract
