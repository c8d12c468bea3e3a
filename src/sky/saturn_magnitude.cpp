#include "sky/saturn_magnitude.h"

#include <cmath>

namespace noctavel {

namespace {

// The north pole of Saturn, the rings' axis, from the IAU working group's
// rotational elements (Archinal et al. 2018), J2000 equator.
SkyVector saturnPole(double julianDayTt) {
  const double centuries = (julianDayTt - 2451545.0) / 36525.0;
  return unitVectorOf({(40.589 - 0.036 * centuries) / 15.0, 83.537 - 0.004 * centuries});
}

// A vector's part in the plane at right angles to a unit axis.
SkyVector inPlane(const SkyVector& v, const SkyVector& axis) {
  const double along = dot(v, axis);
  return {v.x - along * axis.x, v.y - along * axis.y, v.z - along * axis.z};
}

}  // namespace

double saturnMagnitude(const SkyVector& earthToSaturn, const SkyVector& sunToEarth, double julianDayTt) {
  // The Astronomical Almanac's expression for Saturn with its rings, as
  // Meeus gives it (Astronomical Algorithms, 2nd ed., chapter 41):
  //   V = -8.88 + 5 log(r D) + 0.044 |dU| - 2.60 sin|B| + 1.25 sin^2 B,
  // B the rings' tilt towards the Earth, dU the difference of the Sun's and
  // the Earth's longitudes seen from Saturn in the rings' plane (degrees).
  const SkyVector pole = saturnPole(julianDayTt);
  const SkyVector toEarth = scaled(earthToSaturn, -1);
  const SkyVector toSun{-(sunToEarth.x + earthToSaturn.x), -(sunToEarth.y + earthToSaturn.y),
                        -(sunToEarth.z + earthToSaturn.z)};
  const double sunDistance = length(toSun), earthDistance = length(toEarth);
  const double sinTilt = std::fabs(dot(pole, toEarth)) / earthDistance;
  const SkyVector earthInRings = inPlane(toEarth, pole), sunInRings = inPlane(toSun, pole);
  const double longitudeDifference =
      std::acos(std::clamp(dot(earthInRings, sunInRings) / (length(earthInRings) * length(sunInRings)), -1.0, 1.0)) /
      kRadiansPerDegree;
  return -8.88 + 5 * std::log10(sunDistance * earthDistance) + 0.044 * longitudeDifference - 2.60 * sinTilt +
         1.25 * sinTilt * sinTilt;
}

}  // namespace noctavel
