#include "sky/solar_system.h"

#include "sky/delta_t.h"
#include "sky/saturn_magnitude.h"
#include "sky/sky_vector.h"

#include "common/blanks.h"
#include "common/text_case.h"

#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/precession.h>
#include <libnova/saturn.h>
#include <libnova/solar.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>
#include <cmath>
#include <string>

namespace noctavel {

namespace {

constexpr double kEarthEquatorKm = 6378.137;
constexpr double kEarthFlattening = 1.0 / 298.257223563;

// The library's functions of each planet.
struct PlanetFunctions {
  void (*equatorial)(double, ln_equ_posn*);
  double (*earthDistance)(double);
  double (*magnitude)(double);
  double (*disk)(double);
  double (*phase)(double);
  double (*semiDiameter)(double);
};

// For planets only: the Sun or the Moon would fall to the default and get Neptune's functions.
// Jupiter and Saturn use their equatorial semi-diameters, as they are visibly flattened.
PlanetFunctions planetFunctions(SolarSystemBody body) {
  switch (body) {
    case SolarSystemBody::Mercury:
      return {ln_get_mercury_equ_coords, ln_get_mercury_earth_dist, ln_get_mercury_magnitude,
              ln_get_mercury_disk,       ln_get_mercury_phase,      ln_get_mercury_sdiam};
    case SolarSystemBody::Venus:
      return {ln_get_venus_equ_coords, ln_get_venus_earth_dist, ln_get_venus_magnitude,
              ln_get_venus_disk,       ln_get_venus_phase,      ln_get_venus_sdiam};
    case SolarSystemBody::Mars:
      return {ln_get_mars_equ_coords, ln_get_mars_earth_dist, ln_get_mars_magnitude,
              ln_get_mars_disk,       ln_get_mars_phase,      ln_get_mars_sdiam};
    case SolarSystemBody::Jupiter:
      return {ln_get_jupiter_equ_coords, ln_get_jupiter_earth_dist, ln_get_jupiter_magnitude,
              ln_get_jupiter_disk,       ln_get_jupiter_phase,      ln_get_jupiter_equ_sdiam};
    case SolarSystemBody::Saturn:
      return {ln_get_saturn_equ_coords, ln_get_saturn_earth_dist, ln_get_saturn_magnitude,
              ln_get_saturn_disk,       ln_get_saturn_phase,      ln_get_saturn_equ_sdiam};
    case SolarSystemBody::Uranus:
      return {ln_get_uranus_equ_coords, ln_get_uranus_earth_dist, ln_get_uranus_magnitude,
              ln_get_uranus_disk,       ln_get_uranus_phase,      ln_get_uranus_sdiam};
    default:
      return {ln_get_neptune_equ_coords, ln_get_neptune_earth_dist, ln_get_neptune_magnitude,
              ln_get_neptune_disk,       ln_get_neptune_phase,      ln_get_neptune_sdiam};
  }
}

// The observer's place relative to the Earth's centre, in kilometres (the
// reference ellipsoid), turned from the equator and equinox of the date,
// where the sidereal time places it, to the J2000 frame of the bodies.
SkyVector observerVector(const ObservingSite& site, double julianDayUt) {
  const double lat = site.latitude * kRadiansPerDegree;
  const double e2 = kEarthFlattening * (2 - kEarthFlattening);
  const double normal = kEarthEquatorKm / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
  const double heightKm = site.elevation / 1000.0;
  const double equatorial = (normal + heightKm) * std::cos(lat);
  const double polar = (normal * (1 - e2) + heightKm) * std::sin(lat);
  ln_equ_posn ofDate{localSiderealHours(julianDayUt, site) * 15.0, std::atan2(polar, equatorial) / kRadiansPerDegree};
  ln_equ_posn j2000{};
  ln_get_equ_prec2(&ofDate, julianDayUt, JD2000, &j2000);
  return scaled(unitVectorOf({j2000.ra / 15.0, j2000.dec}), std::hypot(equatorial, polar));
}

// Rectangular from the series' spherical place.
SkyVector rectangularOf(const ln_helio_posn& p) {
  const double l = p.L * kRadiansPerDegree, b = p.B * kRadiansPerDegree;
  return {p.R * std::cos(b) * std::cos(l), p.R * std::cos(b) * std::sin(l), p.R * std::sin(b)};
}

// The Sun seen from the Earth's centre, geometric (the astrometric place:
// no aberration, no nutation), ecliptic and equinox J2000, in AU.
SkyVector sunFromEarth(double jde) {
  ln_helio_posn earth{};
  ln_get_earth_helio_coords(jde, &earth);
  return scaled(rectangularOf(earth), -1);
}

EquatorialPosition equatorialOf(const ln_equ_posn& place) {
  // Degrees become hours, and fmod keeps the sign: -15 degrees gives -1, which is returned as 23
  // hours.
  double ra = std::fmod(place.ra / 15.0, 24.0);
  return {ra < 0 ? ra + 24.0 : ra, place.dec};
}

}  // namespace

std::string_view bodyName(SolarSystemBody body) {
  // Indexed by the enum's value, so the names must keep the order of SolarSystemBody.
  static constexpr std::string_view kNames[] = {"Sun",     "Moon",   "Mercury", "Venus",  "Mars",
                                                "Jupiter", "Saturn", "Uranus",  "Neptune"};
  return kNames[static_cast<int>(body)];
}

std::optional<SolarSystemBody> bodyByName(std::string_view text) {
  const std::string typed = trimmed(text);
  for (SolarSystemBody body : kSolarSystemBodies)
    if (equalIgnoringCase(bodyName(body), typed)) return body;
  return std::nullopt;
}

BodyState bodyState(SolarSystemBody body, double julianDayUt, const ObservingSite& site) {
  // The series are in terrestrial time; every place is of the J2000 frame.
  const double jde = terrestrialJulianDay(julianDayUt);
  BodyState state;
  state.body = body;
  switch (body) {
    case SolarSystemBody::Sun: {
      const SkyVector sun = sunFromEarth(jde);
      state.geocentric = equatorialOfEcliptic(sun);
      state.distanceAu = length(sun);
      state.diameterArcsec = 2 * ln_get_solar_sdiam(jde);
      state.magnitude = -26.74;
      break;
    }
    case SolarSystemBody::Moon: {
      // A precision of 1e-6 keeps the series within a few arc seconds at a
      // thirtieth of the full series' cost. The series gives the Moon in the
      // ecliptic and equinox J2000, turned to the J2000 equator.
      ln_rect_posn moon{};
      ln_get_lunar_geo_posn(jde, &moon, 1e-6);
      const double distanceKm = std::sqrt(moon.X * moon.X + moon.Y * moon.Y + moon.Z * moon.Z);
      state.geocentric = equatorialOfEcliptic({moon.X, moon.Y, moon.Z});
      state.distanceAu = distanceKm / kKilometresPerAu;
      state.diameterArcsec = 2 * 358473400.0 / distanceKm;  // the Moon's radius seen from that distance
      // The phase angle from the Moon's elongation from the Sun.
      const SkyVector sun = sunFromEarth(jde);
      const double sunKm = length(sun) * kKilometresPerAu;
      const double elongation =
          angleBetween(unitVectorOf(state.geocentric), unitVectorOf(equatorialOfEcliptic(sun)));
      const double phase = std::atan2(sunKm * std::sin(elongation), distanceKm - sunKm * std::cos(elongation));
      state.phaseAngle = phase / kRadiansPerDegree;
      state.illuminatedFraction = (1 + std::cos(phase)) / 2;
      // The Moon's brightness with its phase angle (degrees).
      const double i = std::fabs(state.phaseAngle);
      state.magnitude = -12.73 + 0.026 * i + 4e-9 * std::pow(i, 4);
      break;
    }
    default: {
      PlanetFunctions planet = planetFunctions(body);
      ln_equ_posn place{};
      planet.equatorial(jde, &place);
      state.geocentric = equatorialOf(place);
      state.distanceAu = planet.earthDistance(jde);
      state.magnitude = planet.magnitude(jde);
      state.illuminatedFraction = planet.disk(jde);
      state.phaseAngle = planet.phase(jde);
      state.diameterArcsec = 2 * planet.semiDiameter(jde);
      if (body == SolarSystemBody::Saturn) {
        const SkyVector fromSun = scaled(sunFromEarth(jde), -1);
        state.magnitude = saturnMagnitude(scaled(unitVectorOf(state.geocentric), state.distanceAu),
                                          equatorialVectorOfEcliptic(fromSun), jde);
      }
      break;
    }
  }
  state.topocentric = topocentricPosition(state.geocentric, state.distanceAu, site, julianDayUt);
  return state;
}

namespace {

struct PlanetGeometry {
  void (*heliocentric)(double, ln_helio_posn*);
  double semiDiameterAtOneAu;  // arc seconds (equatorial for the giants)
};

// Like planetFunctions, this answers with Neptune for whatever has no case of its own.
PlanetGeometry planetGeometry(SolarSystemBody body) {
  switch (body) {
    case SolarSystemBody::Mercury: return {ln_get_mercury_helio_coords, 3.36};
    case SolarSystemBody::Venus: return {ln_get_venus_helio_coords, 8.41};
    case SolarSystemBody::Mars: return {ln_get_mars_helio_coords, 4.68};
    case SolarSystemBody::Jupiter: return {ln_get_jupiter_helio_coords, 98.44};
    case SolarSystemBody::Saturn: return {ln_get_saturn_helio_coords, 82.73};
    case SolarSystemBody::Uranus: return {ln_get_uranus_helio_coords, 35.02};
    default: return {ln_get_neptune_helio_coords, 33.50};
  }
}

// A planet seen from the Earth's centre, as the library's own equatorial
// places are made: the heliocentric series (ecliptic and equinox J2000)
// less the Earth's, the planet taken where it was when its light left it.
BodyState planetForDrawing(SolarSystemBody body, double jde, const SkyVector& earth, double earthSunAu) {
  constexpr double kLightDaysPerAu = 0.0057755183;
  const PlanetGeometry planet = planetGeometry(body);
  SkyVector seen{};
  double distance = 0, sunDistance = 0, lightTime = 0;
  for (int pass = 0; pass < 2; ++pass) {
    ln_helio_posn helio{};
    planet.heliocentric(jde - lightTime, &helio);
    const SkyVector p = rectangularOf(helio);
    seen = {p.x - earth.x, p.y - earth.y, p.z - earth.z};
    distance = length(seen);
    sunDistance = helio.R;
    lightTime = kLightDaysPerAu * distance;
  }
  BodyState state;
  state.body = body;
  state.geocentric = equatorialOfEcliptic(seen);
  state.distanceAu = distance;
  const double cosPhase = std::clamp(
      (sunDistance * sunDistance + distance * distance - earthSunAu * earthSunAu) / (2 * sunDistance * distance), -1.0,
      1.0);
  state.phaseAngle = std::acos(cosPhase) / kRadiansPerDegree;
  state.illuminatedFraction = (1 + cosPhase) / 2;
  state.diameterArcsec = 2 * planet.semiDiameterAtOneAu / distance;
  state.magnitude = std::numeric_limits<double>::quiet_NaN();
  return state;
}

}  // namespace

EarthPlace earthPlace(double julianDayUt) {
  ln_helio_posn helio{};
  ln_get_earth_helio_coords(terrestrialJulianDay(julianDayUt), &helio);
  const SkyVector v = rectangularOf(helio);
  return {v.x, v.y, v.z, helio.R};
}

BodyState planetStateForDrawing(SolarSystemBody planet, double julianDayUt, const ObservingSite& site,
                                const EarthPlace& earth) {
  BodyState state = planetForDrawing(planet, terrestrialJulianDay(julianDayUt), {earth.x, earth.y, earth.z}, earth.sunDistanceAu);
  state.topocentric = topocentricPosition(state.geocentric, state.distanceAu, site, julianDayUt);
  return state;
}

EquatorialPosition topocentricPosition(const EquatorialPosition& geocentric, double distanceAu,
                                       const ObservingSite& site, double julianDayUt) {
  // Both the body and the observer in the J2000 frame.
  const SkyVector seen = scaled(unitVectorOf(geocentric), distanceAu * kKilometresPerAu);
  const SkyVector observer = observerVector(site, julianDayUt);
  // Both vectors are in kilometres from the Earth's centre, so their difference points from the
  // site to the body. For the Moon at 384400 km the shift can reach about 0.95 degree; for a
  // planet at 0.3 AU it is at most some 29 arc seconds.
  return positionOfVector({seen.x - observer.x, seen.y - observer.y, seen.z - observer.z});
}

PositionAt bodyPath(SolarSystemBody body, const ObservingSite& site, double fromJd, double toJd) {
  // The Earth-centred place is smooth: worked out every two hours and
  // interpolated between; the site's parallax, which turns with the Earth,
  // is applied at each moment.
  constexpr double kNodeDays = 2.0 / 24.0;
  // A span of 0.45 days is 5.4 steps, rounded up to 6, so 7 nodes, the last at or after toJd. Two
  // is the least, since the interpolation needs a pair even for an empty span.
  const int nodes = std::max(2, static_cast<int>(std::ceil((toJd - fromJd) / kNodeDays)) + 1);
  struct Node {
    SkyVector direction;
    double distanceAu;
  };
  // The table is shared, so copies of the returned function do not copy the nodes. The site is
  // captured by value and need not outlive this call.
  auto table = std::make_shared<std::vector<Node>>();
  for (int i = 0; i < nodes; ++i) {
    const BodyState state = bodyState(body, fromJd + i * kNodeDays, site);
    table->push_back({unitVectorOf(state.geocentric), state.distanceAu});
  }
  return [table, site, fromJd, nodes](double jd) {
    // Before the first node or after the last one the Earth-centred place stays at that node,
    // though the parallax still follows jd.
    const double at = std::clamp((jd - fromJd) / kNodeDays, 0.0, static_cast<double>(nodes - 1));
    // At the very last of 7 nodes at is 6; i is held to 5 and f becomes 1, so i + 1 stays inside
    // the table.
    const int i = std::min(static_cast<int>(at), nodes - 2);
    const double f = at - i;
    const Node& a = (*table)[i];
    const Node& b = (*table)[i + 1];
    // Directions are interpolated as vectors because right ascension jumps from 24 to 0 hours. The
    // result is slightly shorter than a unit vector, which does no harm as positionOfVector uses
    // only its direction.
    const SkyVector v{a.direction.x + (b.direction.x - a.direction.x) * f,
                   a.direction.y + (b.direction.y - a.direction.y) * f,
                   a.direction.z + (b.direction.z - a.direction.z) * f};
    const double distance = a.distanceAu + (b.distanceAu - a.distanceAu) * f;
    return topocentricPosition(positionOfVector(v), distance, site, jd);
  };
}


}  // namespace noctavel
