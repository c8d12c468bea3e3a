// Rising, transit and setting, and the dark hours, against ERFA's observed
// places.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/dynamical_time.h>

#include <cmath>

#include "sky/body_page_lines.h"
#include "sky/delta_t.h"
#include "sky/night_events.h"
#include "sky/sky_page_line.h"
#include "sky/observing_time.h"
#include "sky/solar_system.h"
#include "sky_reference.h"

namespace noctavel {
namespace {

// Instants in these tests are whole seconds, which julianDay turns into the day number that the
// reference takes.
test::ObservedPlace referenceObserved(const EquatorialPosition& star, const ObservingSite& site, std::int64_t instant) {
  return test::observedPlace(star, site, julianDay(instant));
}

std::int64_t instantOf(const char* text) {
  std::string problem;
  return parseTime(text, problem)->fixedUtc;
}

// Makes a star look like a moving body to nightEvents: the returned function ignores the time it
// is given. It captures the position by value, so it stays valid after this call returns.
PositionAt fixed(EquatorialPosition position) {
  return [position](double) { return position; };
}

TEST(NightEvents, RiseTransitAndSetOfStarsAreWhereTheObservedPlaceSays) {
  struct Case {
    const char* name;
    EquatorialPosition star;
    ObservingSite site;
    const char* evening;
  };
  const Case cases[] = {
      {"Betelgeuse, London", {5.9195, 7.4071}, {51.5, -0.13, 0}, "2026-01-15T18:00Z"},
      {"Antares, Sydney", {16.4901, -26.432}, {-33.87, 151.21, 0}, "2026-06-01T19:00+10:00"},
      {"Arcturus, Reykjavik", {14.261, 19.1824}, {64.15, -21.94, 0}, "2026-04-10T20:00Z"},
  };
  for (const Case& c : cases) {
    // With offset 0 the window runs from noon to noon in universal time, even for Sydney. Its
    // evening of 19:00+10:00 is 09:00Z, before noon, so that window starts at 12:00Z on 31 May.
    NightWindow night = nightHolding(instantOf(c.evening), 0);
    NightEvents events = nightEvents(fixed(c.star), kRefractedHorizon, c.site, night);
    ASSERT_EQ(events.kind, NightEvents::Kind::RisesAndSets) << c.name;
    ASSERT_TRUE(events.rise && events.set && events.transit) << c.name;
    EXPECT_NEAR(referenceObserved(c.star, c.site, *events.rise).altitude, kRefractedHorizon, 1.0 / 60) << c.name;
    EXPECT_NEAR(referenceObserved(c.star, c.site, *events.set).altitude, kRefractedHorizon, 1.0 / 60) << c.name;
    // One minute of time is a quarter degree of hour angle.
    EXPECT_NEAR(std::remainder(referenceObserved(c.star, c.site, *events.transit).hourAngle, 24.0), 0, 1.0 / 60)
        << c.name;
    // Only the rising is held to the window. The transit and setting are those that follow it, and
    // they may come after night.end.
    EXPECT_GE(*events.rise, night.start);
    EXPECT_LE(*events.rise, night.end);
    EXPECT_LT(*events.rise, *events.transit) << "the transit that follows the rising";
    EXPECT_LT(*events.transit, *events.set) << "the setting that follows the transit";
  }
}

TEST(NightEvents, CircumpolarAndNeverRisingAreToldApart) {
  struct Case {
    const char* name;
    PositionAt position;
    double horizon;
    ObservingSite site;
    const char* evening;
    NightEvents::Kind kind;
  };
  ObservingSite tromso{69.65, 18.96, 0};
  // The inner function captures site by value because it is stored in a PositionAt that outlives
  // this call's reference parameter.
  auto sun = [&](const ObservingSite& site) {
    return PositionAt([site](double jd) { return bodyState(SolarSystemBody::Sun, jd, site).geocentric; });
  };
  // A star's lowest altitude in the north is its declination plus the latitude less 90: Polaris in
  // London never sinks below about 50.8 degrees. Canopus climbs no higher than 90 - 51.5 - 52.7 =
  // -14.2. The Tromso Sun stays near 3 degrees up at its lowest in June and about 3 degrees down
  // at its highest in December, beyond the -50' limit either way.
  const Case cases[] = {
      {"Polaris, London", fixed({2.5303, 89.2641}), kRefractedHorizon, {51.5, 0, 0}, "2026-01-15T21:00Z",
       NightEvents::Kind::Circumpolar},
      {"Canopus, London", fixed({6.3992, -52.6957}), kRefractedHorizon, {51.5, 0, 0}, "2026-01-15T21:00Z",
       NightEvents::Kind::NeverRises},
      {"Acrux, Sydney", fixed({12.4433, -63.0991}), kRefractedHorizon, {-33.87, 151.2, 0}, "2026-01-15T21:00Z",
       NightEvents::Kind::Circumpolar},
      {"midnight Sun, Tromso", sun(tromso), -50.0 / 60, tromso, "2026-06-21T22:00+02:00",
       NightEvents::Kind::Circumpolar},
      {"polar night, Tromso", sun(tromso), -50.0 / 60, tromso, "2026-12-21T22:00+01:00",
       NightEvents::Kind::NeverRises},
  };
  for (const Case& c : cases) {
    NightEvents events = nightEvents(c.position, c.horizon, c.site, nightHolding(instantOf(c.evening), 0));
    EXPECT_EQ(events.kind, c.kind) << c.name;
    // Both kinds leave the rising and setting empty, so callers have to look at kind to tell them
    // apart.
    EXPECT_FALSE(events.rise || events.set) << c.name;
  }
}

TEST(NightEvents, SunriseAndSunsetOfMidsummerInLondon) {
  // 2026-06-21 at Greenwich: sunset 20:21 UT, sunrise next morning 03:43 UT
  // (the upper limb on the horizon, 50' below the true horizon).
  ObservingSite greenwich{51.4779, -0.0015, 46};
  PositionAt sun = [&](double jd) { return bodyState(SolarSystemBody::Sun, jd, greenwich).geocentric; };
  NightEvents events =
      nightEvents(sun, -50.0 / 60, greenwich, nightHolding(instantOf("2026-06-21T22:00Z"), 0), false);
  ASSERT_TRUE(events.set && events.rise);
  EXPECT_NEAR(static_cast<double>(*events.set - instantOf("2026-06-21T20:21Z")), 0, 120);
  EXPECT_NEAR(static_cast<double>(*events.rise - instantOf("2026-06-22T03:43Z")), 0, 120);
  EXPECT_EQ(skyPageLine({}, events, TimeZone::fixed(60)).substr(16, 5), "R04:4");
}

TEST(NightEvents, TheMoonSetsWhereAnIndependentMoonSaysEvenAfterTheNightsEnd) {
  // At the Moon's rising and setting its geocentric centre stands at
  // 0.7275 of its horizontal parallax less 34' (ERFA's Moon98 here). These
  // nights' settings come hours after the night's end, while the Moon
  // moves on by several degrees.
  struct Case {
    const char* name;
    ObservingSite site;
    const char* evening;
    int offset;
  };
  const Case cases[] = {{"Munich", {48.14, 11.58, 520}, "2026-03-20T21:00+01:00", 60},
                        {"Sydney", {-33.87, 151.21, 50}, "2026-06-21T22:00+10:00", 600},
                        {"Honolulu", {21.3, -157.86, 0}, "2026-03-20T21:00-10:00", -600}};
  for (const Case& c : cases) {
    const std::int64_t evening = instantOf(c.evening);
    const NightWindow night = nightHolding(evening, c.offset);
    const BodyState moon = bodyState(SolarSystemBody::Moon, julianDay(evening), c.site);
    const NightEvents events = nightEvents(
        bodyPath(SolarSystemBody::Moon, c.site, julianDay(night.start), julianDay(night.end + kFollowSeconds)),
        bodyHorizonAltitude(moon), c.site, night);
    ASSERT_TRUE(events.rise && events.set) << c.name;
    ASSERT_GT(*events.set, night.end + 3600) << c.name;
    for (std::int64_t t : {*events.rise, *events.set}) {
      double place[2][3], distance = 0, unit[3], ra = 0, dec = 0;
      eraMoon98(ln_get_jde(julianDay(t)), 0, place);
      eraPn(place[0], &distance, unit);
      eraC2s(unit, &ra, &dec);
      const double parallax = std::asin(6378.137 / (distance * ERFA_DAU / 1000)) * ERFA_DR2D;
      const EquatorialPosition direction{eraAnp(ra) * ERFA_DR2D / 15, dec * ERFA_DR2D};
      EXPECT_NEAR(referenceObserved(direction, c.site, t).altitude, 0.7275 * parallax - 34.0 / 60, 1.5 / 60)
          << c.name << (t == *events.rise ? " rising" : " setting");
    }
  }
}

TEST(NightEvents, WhatIsUpAtTheSetTimeShowsTheRisingBeforeItAndWhatFollows) {
  // Greenwich, 22 January 2026 at 18:00 UT: the crescent Moon stands 23
  // degrees up; it rose that morning and sets at 21:02 (not the next
  // day's rising and setting). Below the horizon at 22:00, the next rising.
  // Checked against ERFA's Moon98 at each event, as above.
  struct Case {
    const char* when;
    bool upThen;
    const char* setting;  // the setting shown, to the minute
  };
  const Case cases[] = {{"2026-01-22T18:00Z", true, "21:02"}, {"2026-01-22T22:00Z", false, nullptr},
                        {"2026-01-22T07:00Z", false, "21:02"}};
  const ObservingSite greenwich{51.4779, -0.0015, 46};
  for (const Case& c : cases) {
    const std::int64_t instant = instantOf(c.when);
    const NightWindow night = nightHolding(instant, 0);
    const BodyState moon = bodyState(SolarSystemBody::Moon, julianDay(instant), greenwich);
    const NightEvents events = bodyNightEvents(moon, greenwich, instant, night);
    ASSERT_EQ(events.kind, NightEvents::Kind::RisesAndSets) << c.when;
    ASSERT_TRUE(events.rise && events.transit && events.set) << c.when;
    EXPECT_EQ(*events.rise < instant, c.upThen) << c.when;
    EXPECT_LT(*events.rise, *events.transit);
    EXPECT_LT(*events.transit, *events.set);
    if (c.setting) {
      EXPECT_EQ(localClockText(*events.set + 30, 0), c.setting) << c.when;
    }
    for (std::int64_t t : {*events.rise, *events.set}) {
      double place[2][3], distance = 0, unit[3], ra = 0, dec = 0;
      eraMoon98(terrestrialJulianDay(julianDay(t)), 0, place);
      eraPn(place[0], &distance, unit);
      eraC2s(unit, &ra, &dec);
      const double parallax = std::asin(6378.137 / (distance * ERFA_DAU / 1000)) * ERFA_DR2D;
      const EquatorialPosition direction{eraAnp(ra) * ERFA_DR2D / 15, dec * ERFA_DR2D};
      EXPECT_NEAR(referenceObserved(direction, greenwich, t).altitude, 0.7275 * parallax - 34.0 / 60, 1.5 / 60)
          << c.when;
    }
  }
  // The same rule for a star, from its hour angle and from a scan: up at
  // the time (Betelgeuse at 22:00, Antares at dawn), below it (Arcturus).
  struct Star {
    EquatorialPosition star;
    ObservingSite site;
    const char* when;
  };
  const Star stars[] = {{{5.9195, 7.4071}, {51.5, 0, 0}, "2026-01-15T22:00Z"},
                        {{16.4901, -26.432}, {-33.87, 151.21, 0}, "2026-06-02T05:00+10:00"},
                        {{14.261, 19.1824}, {64.15, -21.94, 0}, "2026-01-10T12:00Z"},
                        {{5.9195, 7.4071}, {51.5, 0, 0}, "2026-07-15T09:00Z"}};
  for (const Star& s : stars) {
    const std::int64_t instant = instantOf(s.when);
    const NightWindow night = nightHolding(instant, 0);
    const NightEvents worked = fixedPositionEventsAround(s.star, kRefractedHorizon, s.site, instant, night);
    const NightEvents scanned = eventsAround(fixed(s.star), kRefractedHorizon, s.site, instant, night);
    ASSERT_TRUE(worked.rise && worked.transit && worked.set && scanned.rise && scanned.transit && scanned.set)
        << s.when;
    const bool up = horizontalFromJ2000(s.star, s.site, julianDay(instant)).altitude >= kRefractedHorizon;
    EXPECT_EQ(*worked.rise < instant, up) << s.when;
    EXPECT_NEAR(static_cast<double>(*worked.rise - *scanned.rise), 0, 30) << s.when;
    EXPECT_NEAR(static_cast<double>(*worked.transit - *scanned.transit), 0, 30) << s.when;
    EXPECT_NEAR(static_cast<double>(*worked.set - *scanned.set), 0, 30) << s.when;
    EXPECT_NEAR(referenceObserved(s.star, s.site, *worked.rise).altitude, kRefractedHorizon, 1.0 / 60) << s.when;
  }
}

TEST(NightEvents, DarkHoursNeedTheSunTwelveDegreesDown) {
  DarkHours london = darkHours({51.5, 0, 0}, nightHolding(instantOf("2026-12-21T22:00Z"), 0));
  ASSERT_TRUE(london.dusk && london.dawn);
  EXPECT_LT(*london.dusk, *london.dawn);
  ObservingSite site{51.5, 0, 0};
  for (std::int64_t t : {*london.dusk, *london.dawn}) {
    const double jd = julianDay(t);
    // Dusk and dawn are both checked by putting the Sun back at the found instant: it must stand
    // at kDuskSunAltitude within 0.05 degrees.
    EXPECT_NEAR(horizontalFromJ2000(bodyState(SolarSystemBody::Sun, jd, site).geocentric, site, jd).altitude,
                kDuskSunAltitude, 0.05);
  }
  // At 56 degrees north the midsummer Sun never goes 12 degrees down.
  DarkHours edinburgh = darkHours({56.0, -3.2, 0}, nightHolding(instantOf("2026-06-21T23:00Z"), 0));
  // At midnight the Sun is only 90 - 56 - 23.4 = 10.6 degrees down. No dusk or dawn exists, and
  // alwaysDark must be false, since empty times alone do not say whether the night is wholly dark
  // or never dark.
  EXPECT_FALSE(edinburgh.dusk || edinburgh.dawn || edinburgh.alwaysDark);
  DarkHours northPole = darkHours({89.9, 0, 0}, nightHolding(instantOf("2026-12-21T23:00Z"), 0));
  // So near the pole the December Sun stays about 23 degrees down all day, well below the limit.
  EXPECT_TRUE(northPole.alwaysDark);
}

TEST(NightEvents, HighestAltitudeBetweenTwoInstantsIsTheSampledMaximum) {
  // Against a fine scan of the altitude: spans with and without a
  // culmination, short and a whole day long.
  struct Case {
    EquatorialPosition star;
    ObservingSite site;
    const char* from;
    int hours;
  };
  const Case cases[] = {{{5.9195, 7.4071}, {51.5, 0, 0}, "2026-01-15T18:00Z", 10},
                        {{5.9195, 7.4071}, {51.5, 0, 0}, "2026-01-16T02:00Z", 4},
                        {{18.6156, 38.7837}, {-33.9, 151.2, 0}, "2026-01-15T09:00Z", 3},
                        {{12.4433, -63.0991}, {-33.9, 151.2, 0}, "2026-05-01T08:00Z", 24}};
  for (const Case& c : cases) {
    const std::int64_t from = instantOf(c.from), to = from + c.hours * 3600;
    // Starting at -90, the lowest possible altitude, lets the maximum be negative, as for a star
    // that stays below the horizon for the whole span.
    double scanned = -90;
    // Each span is a multiple of 30 seconds, so the scan hits both ends exactly. That matters when
    // the highest point is at an end, where the altitude may change by up to 0.125 degrees in one
    // step; near a culmination it is almost flat.
    for (std::int64_t t = from; t <= to; t += 30) {
      const double jd = julianDay(t);
      scanned = std::max(scanned, horizontalFromJ2000(c.star, c.site, jd).altitude);
    }
    EXPECT_NEAR(highestAltitude(c.star, c.site, from, to), scanned, 0.01) << c.from;
  }
}

TEST(NightEvents, TheHourAngleRuleAgreesWithTheScan) {
  struct Case {
    EquatorialPosition star;
    ObservingSite site;
    const char* evening;
  };
  // Besides stars that rise and set, the list has one that never sets, Vega's position at 64.15
  // degrees north, and one that never rises, Canopus's at 51.5, so the two methods must also agree
  // on missing events.
  const Case cases[] = {{{5.9195, 7.4071}, {51.5, 0, 0}, "2026-01-15T18:00Z"},
                        {{16.4901, -26.432}, {-33.87, 151.21, 0}, "2026-06-01T19:00+10:00"},
                        {{14.261, 19.1824}, {64.15, -21.94, 0}, "2026-04-10T20:00Z"},
                        {{18.6156, 38.7837}, {64.15, -21.94, 0}, "2026-04-10T20:00Z"},
                        {{6.3992, -52.6957}, {51.5, 0, 0}, "2026-01-15T21:00Z"},
                        {{0.1398, 29.0904}, {0, 0, 0}, "2080-09-01T00:00Z"}};
  for (const Case& c : cases) {
    const NightWindow night = nightHolding(instantOf(c.evening), 0);
    const NightEvents scanned = nightEvents(fixed(c.star), kRefractedHorizon, c.site, night);
    const NightEvents worked = fixedPositionEvents(c.star, kRefractedHorizon, c.site, night);
    EXPECT_EQ(worked.kind, scanned.kind) << c.evening;
    for (auto [a, b] : {std::pair{worked.rise, scanned.rise}, std::pair{worked.transit, scanned.transit},
                        std::pair{worked.set, scanned.set}}) {
      // Both must be present or both absent before the times are compared: a alone is tested
      // below, and *b on an empty optional would be undefined.
      ASSERT_EQ(a.has_value(), b.has_value()) << c.evening;
      if (a) {
        EXPECT_NEAR(static_cast<double>(*a - *b), 0, 30) << c.evening;
      }
    }
  }
}

TEST(NightEvents, TheNightRunsFromNoonToNoon) {
  struct Case {
    const char* instant;
    int offset;
    const char* start;
  };
  // Noon belongs to the night it opens: 12:00 starts a new window, while 11:59 falls in the one
  // from the day before. The offset, in minutes, sets whose noon is meant. 23:30+10:00 is 13:30Z,
  // and with 600 its night starts at 02:00Z, which is noon there, not at 12:00Z.
  const Case cases[] = {{"2026-03-01T21:00Z", 0, "2026-03-01T12:00Z"},
                        {"2026-03-02T03:00Z", 0, "2026-03-01T12:00Z"},
                        {"2026-03-01T12:00Z", 0, "2026-03-01T12:00Z"},
                        {"2026-03-01T11:59Z", 0, "2026-02-28T12:00Z"},
                        {"2026-03-01T23:30+10:00", 600, "2026-03-01T12:00+10:00"},
                        {"2026-03-01T01:00-05:00", -300, "2026-02-28T12:00-05:00"}};
  for (const Case& c : cases) {
    NightWindow night = nightHolding(instantOf(c.instant), c.offset);
    EXPECT_EQ(night.start, instantOf(c.start)) << c.instant;
    EXPECT_EQ(night.end - night.start, 86400);
  }
}

}  // namespace
}  // namespace noctavel
