/*
 * Estimates where a planet or the Moon stands among the stars from short formulas, with no
 * ephemeris data. For a planet, heliocentric places both it and the Earth on slowly changing
 * ellipses, and the difference of the two vectors is the direction seen from the Earth. The Moon's
 * longitude and latitude come straight from a sum of sines. Both paths count time in Julian
 * centuries from J2000 and end in equatorialOfEcliptic, so each must hand over ecliptic
 * coordinates of the J2000 equinox.
 */
#include "sky/planet_estimate.h"

#include <cmath>

#include "sky/sky_vector.h"

namespace noctavel {

namespace {

// Mean elements at J2000 and their rates per Julian century: semi-major axis
// (AU), eccentricity, inclination, mean longitude, longitude of perihelion,
// longitude of the ascending node (degrees), ecliptic and equinox J2000.
struct MeanElements {
  double a, e, inclination, meanLongitude, perihelion, node;
  // Change per century of the elements above, in the same order and units; the initialisers below
  // rely on that order.
  double aRate, eRate, inclinationRate, meanLongitudeRate, perihelionRate, nodeRate;
};

constexpr MeanElements kMercury{0.38709927, 0.20563593, 7.00497902, 252.25032350, 77.45779628, 48.33076593,
                                0.00000037, 0.00001906, -0.00594749, 149472.67411175, 0.16047689, -0.12534081};
constexpr MeanElements kVenus{0.72333566, 0.00677672, 3.39467605, 181.97909950, 131.60246718, 76.67984255,
                              0.00000390, -0.00004107, -0.00078890, 58517.81538729, 0.00268329, -0.27769418};
// Used as the Earth's own orbit. Its node is held at 0, so the argument of perihelion equals the
// longitude of perihelion.
constexpr MeanElements kEarthMoon{1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193, 0.0,
                                  0.00000562, -0.00004392, -0.01294668, 35999.37244981, 0.32327364, 0.0};
constexpr MeanElements kMars{1.52371034, 0.09339410, 1.84969142, -4.55343205, -23.94362959, 49.55953891,
                             0.00001847, 0.00007882, -0.00813131, 19140.30268499, 0.44441088, -0.29257343};
constexpr MeanElements kJupiter{5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909,
                                -0.00011607, -0.00013253, -0.00183714, 3034.74612775, 0.21252668, 0.20469106};
constexpr MeanElements kSaturn{9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448,
                               -0.00125060, -0.00050991, 0.00193609, 1222.49362201, -0.41897216, -0.28867794};
constexpr MeanElements kUranus{19.18916464, 0.04725744, 0.77263783, 313.23810451, 170.95427630, 74.01692503,
                               -0.00196176, -0.00004397, -0.00242939, 428.48202785, 0.40805281, 0.04240589};
constexpr MeanElements kNeptune{30.06992276, 0.00859048, 1.77004347, -55.12002969, 44.96476227, 131.78422574,
                                0.00026291, 0.00005105, 0.00035372, 218.45945325, -0.32241464, -0.00508664};

const MeanElements& elementsOf(SolarSystemBody planet) {
  switch (planet) {
    case SolarSystemBody::Mercury: return kMercury;
    case SolarSystemBody::Venus: return kVenus;
    case SolarSystemBody::Mars: return kMars;
    case SolarSystemBody::Jupiter: return kJupiter;
    case SolarSystemBody::Saturn: return kSaturn;
    case SolarSystemBody::Uranus: return kUranus;
    // Neptune is also the answer for a body without a case, such as the Sun, so callers should
    // pass only the seven planets named here.
    default: return kNeptune;
  }
}

// Heliocentric ecliptic place on the ellipse of the elements at T centuries.
SkyVector heliocentric(const MeanElements& el, double t) {
  const double a = el.a + el.aRate * t, e = el.e + el.eRate * t;
  const double inclination = (el.inclination + el.inclinationRate * t) * kRadiansPerDegree;
  const double node = el.node + el.nodeRate * t, perihelion = el.perihelion + el.perihelionRate * t;
  // The angle travelled since perihelion if the motion were even. It is brought within one turn
  // before the solver and the sines use it: Mercury gains over 149000 degrees in a century.
  const double meanAnomaly =
      std::fmod(el.meanLongitude + el.meanLongitudeRate * t - perihelion, 360.0) * kRadiansPerDegree;
  const double argument = (perihelion - node) * kRadiansPerDegree, n = node * kRadiansPerDegree;
  // Kepler's equation, E - e sin E = M, has no closed solution, so Newton's method refines this
  // first guess in a fixed six steps. The divisor stays well away from zero for these
  // near-circular orbits: with Mercury's e of about 0.206 it is at least 0.79.
  double eccentric = meanAnomaly + e * std::sin(meanAnomaly);
  for (int i = 0; i < 6; ++i)
    eccentric -= (eccentric - e * std::sin(eccentric) - meanAnomaly) / (1 - e * std::cos(eccentric));
  // Place in the plane of the orbit, with the Sun at the origin and x towards perihelion. At E = 0
  // Mercury has x = 0.387 * (1 - 0.206), about 0.307 AU, and y = 0.
  const double x = a * (std::cos(eccentric) - e), y = a * std::sqrt(1 - e * e) * std::sin(eccentric);
  const double cw = std::cos(argument), sw = std::sin(argument), cn = std::cos(n), sn = std::sin(n);
  const double ci = std::cos(inclination), si = std::sin(inclination);
  // Turns the orbital plane into the ecliptic frame: by the argument of perihelion within the
  // plane, then by the inclination, then by the node about the ecliptic pole.
  return {(cw * cn - sw * sn * ci) * x + (-sw * cn - cw * sn * ci) * y,
          (cw * sn + sw * cn * ci) * x + (-sw * sn + cw * cn * ci) * y, sw * si * x + cw * si * y};
}

// Takes off whole turns before converting to radians, since the arguments of the lunar series grow
// by hundreds of thousands of degrees per century.
double sinDegrees(double degrees) { return std::sin(std::fmod(degrees, 360.0) * kRadiansPerDegree); }

}  // namespace

EquatorialPosition roughPlanetPlace(SolarSystemBody planet, double julianDayUt) {
  // Day 2451545.0 is the J2000 epoch, and t is negative before it; day 2469807.5 gives 0.5.
  const double t = (julianDayUt - 2451545.0) / 36525.0;
  const SkyVector p = heliocentric(elementsOf(planet), t), earth = heliocentric(kEarthMoon, t);
  // Both places are for the same moment: the time light takes to arrive is not allowed for.
  return equatorialOfEcliptic({p.x - earth.x, p.y - earth.y, p.z - earth.z});
}

EquatorialPosition roughMoonPlace(double julianDayUt) {
  // The low-precision lunar series of the Astronomical Almanac (ecliptic and
  // mean equinox of the date, degrees, T in Julian centuries from J2000),
  // taken back to the equinox J2000 by the general precession in longitude.
  constexpr double kPrecessionPerCentury = 5028.796195 / 3600.0;
  const double t = (julianDayUt - 2451545.0) / 36525.0;
  // The last term is the precession: about 1.4 degrees per century, so 0.7 degrees come off at t =
  // 0.5. Without it the longitude would count from the equinox of the date while the planets'
  // count from J2000.
  const double longitude = 218.32 + 481267.881 * t + 6.29 * sinDegrees(135.0 + 477198.87 * t) -
                           1.27 * sinDegrees(259.3 - 413335.36 * t) + 0.66 * sinDegrees(235.7 + 890534.22 * t) +
                           0.21 * sinDegrees(269.9 + 954397.74 * t) - 0.19 * sinDegrees(357.5 + 35999.05 * t) -
                           0.11 * sinDegrees(186.5 + 966404.03 * t) - kPrecessionPerCentury * t;
  const double latitude = 5.13 * sinDegrees(93.3 + 483202.02 * t) + 0.28 * sinDegrees(228.2 + 960400.89 * t) -
                          0.28 * sinDegrees(318.3 + 6003.15 * t) - 0.17 * sinDegrees(217.6 - 407332.21 * t);
  const double l = std::fmod(longitude, 360.0) * kRadiansPerDegree, b = latitude * kRadiansPerDegree;
  // A vector of length 1 is enough, since the result holds only a direction and no distance.
  return equatorialOfEcliptic({std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)});
}

}  // namespace noctavel
