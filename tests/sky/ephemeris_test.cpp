// The Sun, Moon and planets against an independent ephemeris (ERFA's
// Plan94, Moon98 and Epv00), 1900 to 2100.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/dynamical_time.h>
#include <libnova/lunar.h>

#include <cmath>

#include "sky/observing_time.h"
#include "sky/planet_estimate.h"
#include "sky/solar_system.h"
#include "sky_reference.h"

namespace noctavel {
namespace {

// Light covers about 173.14 au in a day, so this is the travel time per au: 0.00578 day, or some
// 499 seconds.
constexpr double kLightDaysPerAu = 1.0 / 173.1446326846693;

// The vector may have any length, since only its direction counts. eraC2s gives right ascension
// from -pi to pi and eraAnp brings it into 0 to 2 pi before scaling to hours: (0, -1, 0) gives
// -pi/2, then 3 pi/2, then 18 hours. eraC2s only reads its argument, so casting the const away
// changes nothing.
EquatorialPosition directionOf(const double v[3]) {
  double ra = 0, dec = 0;
  eraC2s(const_cast<double*>(v), &ra, &dec);
  return {eraAnp(ra) * 12 / ERFA_DPI, dec * 180 / ERFA_DPI};
}

// Geocentric astrometric J2000 place from ERFA at terrestrial time tt.
EquatorialPosition referencePlace(SolarSystemBody body, double tt) {
  double earthHelio[2][3], earthBary[2][3];
  // Row 0 of each result is the position and row 1 the velocity. The heliocentric position is the
  // one needed, because Plan94 gives heliocentric planets.
  eraEpv00(tt, 0, earthHelio, earthBary);
  double seen[3];
  // Moon98 is already centred on the Earth, so nothing is subtracted here.
  if (body == SolarSystemBody::Moon) {
    double moon[2][3];
    eraMoon98(tt, 0, moon);
    return directionOf(moon[0]);
  }
  // Seen from the Earth, the Sun lies opposite to the Earth's own heliocentric vector, hence the
  // factor -1.
  if (body == SolarSystemBody::Sun) {
    eraSxp(-1, earthHelio[0], seen);
    return directionOf(seen);
  }
  // Plan94 numbers the planets from Mercury, with the Earth-Moon barycentre third.
  const int number = body == SolarSystemBody::Mercury ? 1
                     : body == SolarSystemBody::Venus ? 2
                                                      : static_cast<int>(body) - static_cast<int>(SolarSystemBody::Mercury) + 2;
  // The planet is seen where it was when the light left it, but that moment depends on the
  // distance. The first pass uses the place at tt to get a distance, and later passes go back by
  // the light time found so far. At 30 au that is about 0.173 day, or 4.2 hours. The Earth stays
  // at tt throughout.
  double lightTime = 0;
  for (int pass = 0; pass < 3; ++pass) {
    double planet[2][3];
    eraPlan94(tt - lightTime, 0, number, planet);
    // Planet minus Earth gives the vector from the Earth to the planet. After the loop, seen holds
    // the value from the last pass.
    eraPmp(planet[0], earthHelio[0], seen);
    double distance = 0, unit[3];
    eraPn(seen, &distance, unit);
    lightTime = distance * kLightDaysPerAu;
  }
  return directionOf(seen);
}

TEST(Ephemeris, EveryBodyAgreesWithAnIndependentEphemerisFrom1900To2100) {
  const char* dates[] = {"1900-03-01T00:00Z", "1950-07-15T06:00Z", "1987-11-03T18:30Z", "2000-01-01T12:00Z",
                         "2024-04-08T18:00Z", "2026-12-23T21:00Z", "2061-07-28T03:00Z", "2100-12-31T23:00Z"};
  ObservingSite site;
  for (const char* date : dates) {
    std::string problem;
    auto time = parseTime(date, problem);
    ASSERT_TRUE(time) << problem;
    // This is a Julian day in universal time, as bodyState takes it. The reference needs
    // terrestrial time, so ln_get_jde converts it below. The two scales now differ by over a
    // minute, in which the Moon moves about half an arc minute, a good part of its tolerance.
    const double jd = julianDay(time->fixedUtc);
    for (SolarSystemBody body : kSolarSystemBodies) {
      BodyState state = bodyState(body, jd, site);
      // Plan94 is itself good only to about 1.4' for Jupiter, Saturn and
      // Uranus; the Moon may be off by 2'.
      const bool giant = body == SolarSystemBody::Jupiter || body == SolarSystemBody::Saturn ||
                         body == SolarSystemBody::Uranus;
      const double tolerance = body == SolarSystemBody::Moon ? 2.0 : giant ? 1.5 : 1.0;
      EXPECT_LT(test::arcminutesBetween(state.geocentric, referencePlace(body, ln_get_jde(jd))), tolerance)
          << bodyName(body) << " at " << date;
    }
  }
}

TEST(Ephemeris, MoonSeenFromTheSiteIsShiftedByItsParallax) {
  // The Moon's horizontal parallax is about 57': near the horizon the
  // topocentric place is lower by nearly that much, overhead not at all.
  std::string problem;
  auto time = parseTime("2026-12-23T21:00Z", problem);
  const double jd = julianDay(time->fixedUtc);
  ObservingSite site{51.5, 0, 0};
  BodyState moon = bodyState(SolarSystemBody::Moon, jd, site);
  const double shift = test::arcminutesBetween(moon.geocentric, moon.topocentric);
  // These bounds only catch a missing or wildly wrong shift; the comparison with the computed
  // parallax below is the strict one.
  EXPECT_GT(shift, 5.0);
  EXPECT_LT(shift, 62.0);
  // The angle that the Earth's equatorial radius subtends at the Moon, in arc minutes. At 384400
  // km it is asin(6378.137 / 384400), or about 57'.
  const double horizontalParallax = std::asin(6378.137 / (moon.distanceAu * kKilometresPerAu)) * 180 / M_PI * 60;
  const double altitude = horizontalFromJ2000(moon.geocentric, site, jd).altitude;
  // The shift shrinks with the cosine of the altitude: at 60 degrees up it is half the horizontal
  // parallax. The formula takes a spherical Earth and the geocentric altitude, so the 1.5' allows
  // for the approximation.
  EXPECT_NEAR(shift, horizontalParallax * std::cos(altitude * M_PI / 180), 1.5);
}

TEST(Ephemeris, BrightnessSizeAndPhaseAreThoseOfTheRealBodies) {
  std::string problem;
  auto time = parseTime("2026-12-23T21:00Z", problem);
  const double jd = julianDay(time->fixedUtc);
  ObservingSite site;
  struct Range {
    SolarSystemBody body;
    double minMagnitude, maxMagnitude, minDiameter, maxDiameter;  // arc seconds
  };
  const Range ranges[] = {
      {SolarSystemBody::Sun, -26.8, -26.7, 1880, 1960},    {SolarSystemBody::Moon, -13, -2, 1760, 2020},
      {SolarSystemBody::Venus, -4.9, -3.7, 9, 66},         {SolarSystemBody::Mars, -3.0, 2.0, 3.5, 25.2},
      {SolarSystemBody::Jupiter, -2.95, -1.6, 29, 50.2},   {SolarSystemBody::Saturn, -0.6, 1.5, 14, 20.8},
      {SolarSystemBody::Uranus, 5.3, 6.1, 3.3, 4.1},       {SolarSystemBody::Neptune, 7.6, 8.0, 2.1, 2.4}};
  for (const Range& range : ranges) {
    BodyState state = bodyState(range.body, jd, site);
    EXPECT_GE(state.magnitude, range.minMagnitude) << bodyName(range.body);
    EXPECT_LE(state.magnitude, range.maxMagnitude) << bodyName(range.body);
    EXPECT_GE(state.diameterArcsec, range.minDiameter) << bodyName(range.body);
    EXPECT_LE(state.diameterArcsec, range.maxDiameter) << bodyName(range.body);
    EXPECT_GE(state.illuminatedFraction, 0.0);
    EXPECT_LE(state.illuminatedFraction, 1.0);
  }
  // The lit fraction follows the Moon's elongation from the Sun.
  for (double day = 0; day < 30; day += 3.7) {
    const double when = jd + day;
    const double elongation =
        test::arcminutesBetween(referencePlace(SolarSystemBody::Moon, ln_get_jde(when)),
                                referencePlace(SolarSystemBody::Sun, ln_get_jde(when))) / 60 * M_PI / 180;
    // (1 - cos E) / 2 gives 0 at new Moon, 0.5 at an elongation of 90 degrees and 1 at full Moon.
    // It treats the Sun as infinitely far away, which the 0.02 easily covers.
    EXPECT_NEAR(bodyState(SolarSystemBody::Moon, when, site).illuminatedFraction, (1 - std::cos(elongation)) / 2, 0.02)
        << "day " << day;
  }
}

TEST(Ephemeris, TheChartsQuickPlanetStatesAreTheFullOnes) {
  ObservingSite site{-33.9, 151.2, 40};
  for (const char* date : {"1900-03-01T00:00Z", "2026-12-23T21:00Z", "2100-06-30T12:00Z"}) {
    std::string problem;
    const double jd = julianDay(parseTime(date, problem)->fixedUtc);
    // The Earth's place depends on the date alone, so it is worked out once and passed in for each
    // planet drawn.
    const EarthPlace earth = earthPlace(jd);
    for (SolarSystemBody planet : kSolarSystemBodies) {
      if (planet == SolarSystemBody::Sun || planet == SolarSystemBody::Moon) continue;
      const BodyState full = bodyState(planet, jd, site);
      const BodyState quick = planetStateForDrawing(full.body, jd, site, earth);
      const std::string what = std::string(bodyName(full.body)) + " at " + date;
      EXPECT_EQ(quick.body, full.body);
      // The limit is one arc second, written in arc minutes.
      EXPECT_LT(test::arcminutesBetween(quick.topocentric, full.topocentric), 1.0 / 60) << what;
      // The quick distance is taken when the light left the planet: a few
      // parts in ten thousand from the geometric one.
      EXPECT_NEAR(quick.distanceAu, full.distanceAu, 5e-4 * full.distanceAu) << what;
      EXPECT_NEAR(quick.diameterArcsec, full.diameterArcsec, 0.01) << what;
      EXPECT_NEAR(quick.illuminatedFraction, full.illuminatedFraction, 0.002) << what;
    }
  }
}

TEST(Ephemeris, ThePlanetsRoughPlacesStayWithinTheirErrorFrom1900To2100) {
  ObservingSite site;
  // The span starts at 0h on 1 January 1900 and runs 73050 days, about two hundred years. The
  // later scans use the same limits.
  for (double jd = 2415020.5; jd < 2488070.5; jd += 97.3) {
    for (SolarSystemBody body : kSolarSystemBodies) {
      if (body == SolarSystemBody::Sun || body == SolarSystemBody::Moon) continue;
      const double error = test::arcminutesBetween(roughPlanetPlace(body, jd), bodyState(body, jd, site).geocentric) / 60;
      // The error is in degrees and is held to half the published constant, which leaves a margin
      // for dates between the samples.
      EXPECT_LT(error, kRoughPlanetErrorDegrees / 2) << bodyName(body) << " at JD " << jd;
    }
  }
}

TEST(Ephemeris, TheMoonsRoughPlaceStaysWithinItsErrorFrom1900To2100) {
  // Every 1.3 days against ERFA's Moon, which is within 2' of ours, and
  // every 50 days against our own.
  constexpr double kReferenceErrorDegrees = 2.0 / 60;
  // A step of 1.3 days follows the Moon through each month at a changing time of day. ASSERT ends
  // the test at the first bad date, where EXPECT could print thousands of failures.
  for (double jd = 2415020.5; jd < 2488070.5; jd += 1.3) {
    double moon[2][3];
    eraMoon98(ln_get_jde(jd), 0, moon);
    const double error = test::arcminutesBetween(roughMoonPlace(jd), directionOf(moon[0])) / 60;
    // The limit is reduced by the 2' by which the two full Moons may differ. A rough place within
    // it of ERFA's Moon is therefore within kRoughMoonErrorDegrees of ours too.
    ASSERT_LT(error, kRoughMoonErrorDegrees - kReferenceErrorDegrees) << "JD " << jd;
  }
  ObservingSite site;
  for (double jd = 2415020.5; jd < 2488070.5; jd += 50.3) {
    const double error = test::arcminutesBetween(roughMoonPlace(jd), bodyState(SolarSystemBody::Moon, jd, site).geocentric) / 60;
    ASSERT_LT(error, kRoughMoonErrorDegrees) << "JD " << jd;
  }
}

// Case and surrounding blanks are ignored, but the whole name must match: "Jup" is no short form
// of Jupiter. Unknown names give an empty result.
TEST(Ephemeris, BodiesAreFoundByName) {
  EXPECT_EQ(bodyByName("jupiter"), SolarSystemBody::Jupiter);
  EXPECT_EQ(bodyByName(" MOON "), SolarSystemBody::Moon);
  EXPECT_EQ(bodyByName("Sun"), SolarSystemBody::Sun);
  EXPECT_FALSE(bodyByName("Pluto"));
  EXPECT_FALSE(bodyByName("Jup"));
}

}  // namespace
}  // namespace noctavel
