// The Sun's and the Moon's astrometric J2000 places, delta T and Saturn's
// brightness, against ERFA (Epv00, Moon98, the leap-second table and the
// IAU 2006 celestial-to-intermediate matrix) and published values.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "sky/delta_t.h"
#include "sky/observing_time.h"
#include "sky/solar_system.h"
#include "sky_reference.h"

namespace noctavel {
namespace {

constexpr double kArcsecondsPerArcminute = 60;

double julianDayOf(const char* text) {
  std::string problem;
  return julianDay(parseTime(text, problem)->fixedUtc);
}

EquatorialPosition directionOf(const double v[3]) {
  double ra = 0, dec = 0;
  eraC2s(const_cast<double*>(v), &ra, &dec);
  return {eraAnp(ra) * 12 / ERFA_DPI, dec * ERFA_DR2D};
}

// TT - UTC from the leap-second table, for 1972 on: within UT1 - UTC (at
// most 0.9 s) of delta T.
double leapSecondDeltaT(double julianDayUt) {
  int year = 0, month = 0, day = 0;
  double fraction = 0, taiMinusUtc = 0;
  eraJd2cal(julianDayUt, 0, &year, &month, &day, &fraction);
  eraDat(year, month, day, fraction, &taiMinusUtc);
  return 32.184 + taiMinusUtc;
}

bool hasLeapSecondTable(double julianDayUt) { return julianDayUt >= 2441317.5 && julianDayUt < 2460676.5; }

// The reference's TT: from the leap seconds where they are kept, else ours
// (then only the places are compared, not the time scale).
double referenceTt(double julianDayUt) {
  return hasLeapSecondTable(julianDayUt) ? julianDayUt + leapSecondDeltaT(julianDayUt) / 86400
                                         : terrestrialJulianDay(julianDayUt);
}

const char* const kDates[] = {"1900-01-01T00:00Z", "1900-03-01T05:00Z", "1921-06-10T12:00Z", "1950-07-15T06:00Z",
                              "1976-02-29T23:00Z", "1987-11-03T18:30Z", "1999-08-11T11:00Z", "2000-01-01T12:00Z",
                              "2013-05-20T03:00Z", "2024-04-08T18:00Z", "2026-01-22T18:00Z", "2026-12-23T21:00Z",
                              "2045-08-12T17:00Z", "2061-07-28T03:00Z", "2089-10-04T09:00Z", "2100-12-31T23:00Z"};

TEST(DeltaT, FollowsTheObservedValues) {
  // Published values at the start of the year (the Astronomical Almanac's
  // table of delta T), seconds.
  struct Case {
    double year, seconds;
  };
  const Case published[] = {{1900, -2.72}, {1910, 10.46}, {1920, 21.16}, {1930, 24.02}, {1940, 24.33},
                            {1950, 29.15}, {1960, 33.15}, {1970, 40.18}, {1980, 50.54}, {1990, 56.86},
                            {2000, 63.83}, {2010, 66.07}, {2020, 69.36}};
  for (const Case& c : published) {
    const double jd = 2451544.5 + (c.year - 2000) * 365.2425;
    EXPECT_NEAR(deltaTSeconds(jd), c.seconds, 1.0) << c.year;
  }
  // From 1972, TT - UTC of the leap-second table, within UT1 - UTC.
  for (double jd = 2441317.5 + 40; jd < 2460676.5; jd += 211.7)
    EXPECT_NEAR(deltaTSeconds(jd), leapSecondDeltaT(jd), 0.9) << "JD " << jd;
  // About 69 s in 2026, and growing smoothly on to 2100.
  EXPECT_NEAR(deltaTSeconds(julianDayOf("2026-01-15T21:00Z")), 69.2, 1.0);
  double previous = deltaTSeconds(julianDayOf("2026-01-01T00:00Z"));
  for (double jd = julianDayOf("2026-06-01T00:00Z"); jd < julianDayOf("2100-12-31T00:00Z"); jd += 365.25) {
    const double now = deltaTSeconds(jd);
    EXPECT_GT(now, previous - 0.1);
    EXPECT_LT(now, previous + 2.5);
    previous = now;
  }
}

TEST(AstrometricPlaces, TheSunAndTheMoonStandWhereAnIndependentEphemerisPutsThem) {
  ObservingSite site;
  for (const char* date : kDates) {
    const double jd = julianDayOf(date);
    const double tt = referenceTt(jd);
    double earthHelio[2][3], earthBary[2][3], sun[3], moon[2][3];
    eraEpv00(tt, 0, earthHelio, earthBary);
    eraSxp(-1, earthHelio[0], sun);
    eraMoon98(tt, 0, moon);
    const double sunOff = test::arcminutesBetween(bodyState(SolarSystemBody::Sun, jd, site).geocentric, directionOf(sun));
    const double moonOff =
        test::arcminutesBetween(bodyState(SolarSystemBody::Moon, jd, site).geocentric, directionOf(moon[0]));
    EXPECT_LT(sunOff * kArcsecondsPerArcminute, 5.0) << "the Sun at " << date;
    EXPECT_LT(moonOff * kArcsecondsPerArcminute, 20.0) << "the Moon at " << date;
  }
}

TEST(AstrometricPlaces, TheMoonSeenFromTheSiteIsTheReferenceLessTheSitesPlace) {
  // The observer's place in the celestial frame from ERFA: the site on the
  // rotating Earth (Earth rotation angle of UT), turned by the IAU 2006/2000A
  // celestial-to-intermediate matrix.
  const ObservingSite sites[] = {{51.4779, -0.0015, 46}, {-33.87, 151.21, 40}, {64.15, -21.94, 0}, {0, 100, 3000}};
  for (const char* date : kDates) {
    const double jd = julianDayOf(date);
    const double tt = referenceTt(jd);
    double moon[2][3];
    eraMoon98(tt, 0, moon);
    double c2i[3][3];
    eraC2i06a(tt, 0, c2i);
    for (const ObservingSite& site : sites) {
      double observer[2][3], inCelestial[3], seen[3];
      eraPvtob(site.longitude * ERFA_DD2R, site.latitude * ERFA_DD2R, site.elevation, 0, 0, 0, eraEra00(jd, 0), observer);
      eraTrxp(c2i, observer[0], inCelestial);
      for (int i = 0; i < 3; ++i) seen[i] = moon[0][i] - inCelestial[i] / ERFA_DAU;
      const double off =
          test::arcminutesBetween(bodyState(SolarSystemBody::Moon, jd, site).topocentric, directionOf(seen));
      EXPECT_LT(off * kArcsecondsPerArcminute, 20.0) << date << " at " << site.latitude << "," << site.longitude;
    }
  }
}

TEST(SaturnBrightness, TheRingsAreCounted) {
  // Without the rings Saturn would be 1.3 in 1900 and 0.8 on 2027-08-02.
  struct Case {
    const char* date;
    double magnitude;
  };
  const Case cases[] = {{"1900-01-01T00:00Z", 0.5}, {"2027-08-02T00:00Z", 0.46}};
  for (const Case& c : cases)
    EXPECT_NEAR(bodyState(SolarSystemBody::Saturn, julianDayOf(c.date), {}).magnitude, c.magnitude, 0.05) << c.date;
  // Opposition of 2003 (the rings at 26 degrees, Saturn at 8.05 AU): about
  // -0.5, brighter than at the opposition of 2009 (rings nearly edge on),
  // about +0.5.
  const double open = bodyState(SolarSystemBody::Saturn, julianDayOf("2002-12-17T12:00Z"), {}).magnitude;
  const double closed = bodyState(SolarSystemBody::Saturn, julianDayOf("2009-03-08T12:00Z"), {}).magnitude;
  EXPECT_NEAR(open, -0.5, 0.15);
  EXPECT_NEAR(closed, 0.5, 0.15);
}

}  // namespace
}  // namespace noctavel
