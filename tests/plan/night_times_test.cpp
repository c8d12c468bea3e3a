// The booklet's times against an independent almanac worked here with ERFA
// from textbook J2000 places: each target's rising, transit and setting and
// its best time, the Moon's rising and setting, dusk and dawn, read from the
// booklet's printed rows (local times on the site's clock, taken from the
// system's zone database through TZ), and the first page's order by best
// time. A northern and a southern site, each in its own zone.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plan/night_booklet_data.h"
#include "plan/night_plan.h"
#include "support/real_data_program.h"

namespace noctavel {
namespace {

constexpr double kTtMinusUtcDays = 69.184 / 86400.0;  // 37 leap seconds and 32.184 s, in 2026
constexpr double kUnixEpochJd = 2440587.5;
constexpr double kRiseAltitude = -34.0 / 60.0;  // a star's or a planet's centre on the refracted horizon

double jdOf(double unixSeconds) { return kUnixEpochJd + unixSeconds / 86400.0; }

// A J2000 direction's place seen from the site, without refraction: altitude
// (degrees) and hour angle (hours).
struct Place {
  double altitude, hourAngle;
};
Place observed(double ra, double dec, const ObservingSite& site, double unixSeconds) {
  double azimuth = 0, zenith = 0, hourAngle = 0, decObserved = 0, raObserved = 0, eo = 0;
  eraAtco13(ra, dec, 0, 0, 0, 0, jdOf(unixSeconds), 0, 0, site.longitude * ERFA_DD2R, site.latitude * ERFA_DD2R,
            site.elevation, 0, 0, 0, 0, 0, 0.55, &azimuth, &zenith, &hourAngle, &decObserved, &raObserved, &eo);
  return {90 - zenith * ERFA_DR2D, hourAngle * ERFA_DR2D / 15};
}

// What the almanac follows through the night: a direction at each instant
// (radians, J2000) and the altitude its rising and setting are reckoned at.
struct Path {
  std::function<void(double unixSeconds, double& ra, double& dec)> direction;
  std::function<double(double unixSeconds)> riseAltitude;
  bool topocentricMoon = false;
};

void directionOf(double p[3], double& ra, double& dec) {
  double distance = 0, unit[3];
  eraPn(p, &distance, unit);
  eraC2s(unit, &ra, &dec);
  ra = eraAnp(ra);
}

Path fixedPath(double raHours, double decDegrees) {
  return {[=](double, double& ra, double& dec) {
            ra = raHours * 15 * ERFA_DD2R;
            dec = decDegrees * ERFA_DD2R;
          },
          [](double) { return kRiseAltitude; }};
}

Path sunPath(double depression) {
  return {[](double t, double& ra, double& dec) {
            double heliocentric[2][3], barycentric[2][3], sun[3];
            eraEpv00(jdOf(t) + kTtMinusUtcDays, 0, heliocentric, barycentric);
            eraSxp(-1, heliocentric[0], sun);
            directionOf(sun, ra, dec);
          },
          [=](double) { return depression; }};
}

// ERFA's planet number: 1 Mercury ... 5 Jupiter, 6 Saturn; light time
// taken back twice.
Path planetPath(int number) {
  return {[=](double t, double& ra, double& dec) {
            const double tt = jdOf(t) + kTtMinusUtcDays;
            double earthH[2][3], earthB[2][3], planet[2][3], seen[3];
            eraEpv00(tt, 0, earthH, earthB);
            double lightDays = 0;
            for (int k = 0; k < 3; ++k) {
              eraPlan94(tt - lightDays, 0, number, planet);
              eraPmp(planet[0], earthH[0], seen);
              lightDays = eraPm(seen) * ERFA_AULT / 86400.0;
            }
            directionOf(seen, ra, dec);
          },
          [](double) { return kRiseAltitude; }};
}

double moonParallax(double t) {
  double moon[2][3];
  eraMoon98(jdOf(t) + kTtMinusUtcDays, 0, moon);
  return std::asin(6378.137 / (eraPm(moon[0]) * ERFA_DAU / 1000)) * ERFA_DR2D;
}

// The Moon's geocentric centre rises and sets at 0.7275 of its horizontal
// parallax less 34' (the upper limb on the refracted horizon, seen from the
// ground); its altitude from the ground is the geocentric one less the
// parallax in altitude.
Path moonPath() {
  return {[](double t, double& ra, double& dec) {
            double moon[2][3];
            eraMoon98(jdOf(t) + kTtMinusUtcDays, 0, moon);
            directionOf(moon[0], ra, dec);
          },
          [](double t) { return 0.7275 * moonParallax(t) - 34.0 / 60; }, true};
}

Place placeOn(const Path& path, const ObservingSite& site, double t) {
  double ra = 0, dec = 0;
  path.direction(t, ra, dec);
  return observed(ra, dec, site, t);
}

// The instant near `guess` where f is zero (secant steps).
double rootNear(const std::function<double(double)>& f, double guess) {
  double a = guess, b = guess + 60, fa = f(a), fb = f(b);
  for (int k = 0; k < 40 && std::fabs(b - a) > 0.5; ++k) {
    if (fb == fa) break;
    const double c = b - fb * (b - a) / (fb - fa);
    a = b, fa = fb;
    b = std::clamp(c, guess - 6 * 3600.0, guess + 6 * 3600.0);
    fb = f(b);
  }
  return b;
}

double crossingNear(const Path& path, const ObservingSite& site, double guess) {
  return rootNear([&](double t) { return placeOn(path, site, t).altitude - path.riseAltitude(t); }, guess);
}

double transitNear(const Path& path, const ObservingSite& site, double guess) {
  return rootNear([&](double t) { return std::remainder(placeOn(path, site, t).hourAngle, 24.0); }, guess);
}

// The altitude the best time is judged by: a body's from the ground.
double altitudeFromGround(const Path& path, const ObservingSite& site, double t) {
  const double altitude = placeOn(path, site, t).altitude;
  return path.topocentricMoon ? altitude - moonParallax(t) * std::cos(altitude * ERFA_DD2R) : altitude;
}

// Minutes of the day of a printed "HH:MM", and of an instant on the zone's
// clock as the C library reads the zone database.
int printedMinutes(const std::string& clock) { return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2)); }
double localMinutes(double unixSeconds) {
  const std::time_t whole = static_cast<std::time_t>(std::floor(unixSeconds));
  std::tm parts{};
  localtime_r(&whole, &parts);
  return parts.tm_hour * 60 + parts.tm_min + (parts.tm_sec + (unixSeconds - static_cast<double>(whole))) / 60;
}

// A printed minute holds a time within a minute of the almanac's: it is
// that time rounded, so it lies within a minute and a half.
void expectClock(const std::string& printed, double almanac, const std::string& what) {
  const double difference = std::remainder(printedMinutes(printed) - localMinutes(almanac), 1440.0);
  EXPECT_LE(std::fabs(difference), 1.5) << what << ": printed " << printed << ", the almanac's is "
                                        << localMinutes(almanac) << " minutes into the day";
}

struct Target {
  const char* name;
  Path path;
};

struct Night {
  const char* site;
  ObservingSite place;
  const char* zone;
  const char* time;  // on the site's clock
  std::vector<Target> targets;
};

// The table's columns, as bookletTableHead lays them out.
std::string column(const std::string& row, size_t from, size_t width) {
  std::string text = row.substr(from, width);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class TzScope {
public:
  explicit TzScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TzScope() {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

private:
  std::optional<std::string> saved_;
};

TEST(NightTimes, TheBookletsTimesAgreeWithAnIndependentAlmanac) {
  const std::vector<Night> nights = {
      {"London",
       {51.48, -0.0015, 46},
       "Europe/London",
       "2026-08-15T22:00",
       {{"M13", fixedPath(16 + 41.0 / 60 + 41.2 / 3600, 36 + 27.0 / 60 + 35.5 / 3600)},
        {"M31", fixedPath(0 + 42.0 / 60 + 44.3 / 3600, 41 + 16.0 / 60 + 9.0 / 3600)},
        {"M57", fixedPath(18 + 53.0 / 60 + 35.1 / 3600, 33 + 1.0 / 60 + 45.0 / 3600)},
        {"M42", fixedPath(5 + 35.0 / 60 + 17.3 / 3600, -(5 + 23.0 / 60 + 28.0 / 3600))},
        {"Albireo", fixedPath(19 + 30.0 / 60 + 43.3 / 3600, 27 + 57.0 / 60 + 34.8 / 3600)},
        {"Saturn", planetPath(6)},
        {"Moon", moonPath()}}},
      {"Sydney",
       {-33.87, 151.21, 50},
       "Australia/Sydney",
       "2026-05-20T21:00",
       {{"M7", fixedPath(17 + 53.0 / 60 + 51.0 / 3600, -(34 + 47.0 / 60 + 34.0 / 3600))},
        {"M83", fixedPath(13 + 37.0 / 60 + 0.9 / 3600, -(29 + 51.0 / 60 + 56.7 / 3600))},
        {"M4", fixedPath(16 + 23.0 / 60 + 35.2 / 3600, -(26 + 31.0 / 60 + 32.7 / 3600))},
        {"Acrux", fixedPath(12 + 26.0 / 60 + 35.9 / 3600, -(63 + 5.0 / 60 + 56.7 / 3600))},
        {"Jupiter", planetPath(5)},
        {"Moon", moonPath()}}},
  };
  for (const Night& night : nights) {
    SCOPED_TRACE(night.site);
    const TzScope tz(night.zone);
    testing::RealDataProgram t;
    std::string problem;
    SiteSetup setup;
    setup.site = night.place;
    setup.zone = *TimeZone::named(night.zone, problem);
    setup.time = *parseTime(night.time, setup.zone, problem);
    const NightOverview overview = nightOverview(setup, setup.time.fixedUtc);
    ObservingList list;
    for (const Target& target : night.targets) list.targets.push_back({target.name, "", std::nullopt});
    std::vector<NightRow> rows = nightRows(t.program.catalogue, t.program.constellations, overview, list);
    sortNightRows(rows, NightOrder::BestTime);
    const NightBooklet booklet =
        nightBooklet(overview, rows, PaperSize::A4, {t.program.catalogue, t.program.constellations, t.program.showcon});

    // Dusk and dawn (the Sun 12 and 18 degrees down) and the Moon's rising
    // and setting, as the first page's second line prints them:
    // "Dusk 21:48 Dawn 04:22 (-18: 22:45-03:25)  Moon 12% waxing R10:33 S21:22".
    const std::string& line = booklet.nightLines.at(1);
    ASSERT_EQ(line.substr(0, 5), "Dusk ") << line;
    const double set = static_cast<double>(setup.time.fixedUtc);
    const ObservingSite& site = night.place;
    const double dusk = crossingNear(sunPath(-12), site, static_cast<double>(*overview.dark.dusk));
    const double dawn = crossingNear(sunPath(-12), site, static_cast<double>(*overview.dark.dawn));
    EXPECT_LT(dusk, set + 6 * 3600);
    EXPECT_GT(dawn, set);
    expectClock(line.substr(5, 5), dusk, "dusk");
    expectClock(line.substr(16, 5), dawn, "dawn");
    expectClock(line.substr(28, 5),
                crossingNear(sunPath(-18), site, static_cast<double>(*overview.astronomical.dusk)), "-18 dusk");
    expectClock(line.substr(34, 5),
                crossingNear(sunPath(-18), site, static_cast<double>(*overview.astronomical.dawn)), "-18 dawn");
    const size_t moonRise = line.find(" R"), moonSet = line.find(" S", moonRise);
    ASSERT_TRUE(moonRise != std::string::npos && moonSet != std::string::npos) << line;
    ASSERT_TRUE(overview.moon.rise && overview.moon.set);
    expectClock(line.substr(moonRise + 2, 5), crossingNear(moonPath(), site, static_cast<double>(*overview.moon.rise)),
                "the Moon's rising");
    expectClock(line.substr(moonSet + 2, 5), crossingNear(moonPath(), site, static_cast<double>(*overview.moon.set)),
                "the Moon's setting");

    // Each target's row: rising, transit, setting, best time and altitude.
    std::map<std::string, double> bestOf;
    ASSERT_EQ(booklet.tableRows.size(), night.targets.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const NightRow& row = rows[i];
      const std::string& printed = booklet.tableRows[i];
      const auto target = std::find_if(night.targets.begin(), night.targets.end(),
                                        [&](const Target& x) { return row.entry.name == x.name; });
      ASSERT_NE(target, night.targets.end());
      const std::string name = target->name;
      ASSERT_TRUE(row.target.found()) << name;
      ASSERT_TRUE(row.events.transit) << name;
      expectClock(column(printed, 62, 6), transitNear(target->path, site, static_cast<double>(*row.events.transit)),
                  name + " transit");
      if (row.events.kind == NightEvents::Kind::RisesAndSets) {
        const double rise = crossingNear(target->path, site, static_cast<double>(*row.events.rise));
        const double setting = crossingNear(target->path, site, static_cast<double>(*row.events.set));
        expectClock(column(printed, 55, 6), rise, name + " rising");
        expectClock(column(printed, 69, 6), setting, name + " setting");
        // A rising and a setting, not two crossings of one kind.
        EXPECT_GT(placeOn(target->path, site, rise + 600).altitude, placeOn(target->path, site, rise).altitude) << name;
        EXPECT_LT(placeOn(target->path, site, setting + 600).altitude, placeOn(target->path, site, setting).altitude)
            << name;
      } else {
        // Circumpolar: never below the horizon in a day.
        EXPECT_EQ(column(printed, 55, 6), "circ.") << name;
        double lowest = 90;
        for (double s = set - 12 * 3600; s < set + 12 * 3600; s += 600)
          lowest = std::min(lowest, placeOn(target->path, site, s).altitude);
        EXPECT_GT(lowest, kRiseAltitude) << name;
      }
      // The best time: the culmination between dusk and dawn, else the
      // higher end of the dark hours.
      const double culmination = transitNear(target->path, site, (dusk + dawn) / 2);
      double best = culmination;
      if (culmination < dusk || culmination > dawn) {
        best = altitudeFromGround(target->path, site, dusk) >= altitudeFromGround(target->path, site, dawn) ? dusk
                                                                                                             : dawn;
      }
      const double bestAltitude = altitudeFromGround(target->path, site, best);
      if (bestAltitude < kRiseAltitude - 0.2) {
        EXPECT_EQ(column(printed, 76, 6), "--") << name << ": below the horizon all the dark hours";
        continue;
      }
      ASSERT_NE(column(printed, 76, 6), "--") << name;
      expectClock(column(printed, 76, 6), best, name + " best time");
      EXPECT_NEAR(std::stoi(printed.substr(82, 3)), bestAltitude, 1.0) << name << " best altitude";
      bestOf[name] = best;
    }
    // The first page lists the targets by the almanac's best time, the
    // targets without one last.
    std::vector<std::string> printedOrder, almanacOrder;
    for (const std::string& row : booklet.tableRows) printedOrder.push_back(column(row, 0, 18));
    for (const Target& target : night.targets) almanacOrder.push_back(target.name);
    std::stable_sort(almanacOrder.begin(), almanacOrder.end(), [&](const std::string& a, const std::string& b) {
      const bool hasA = bestOf.count(a) > 0, hasB = bestOf.count(b) > 0;
      if (hasA != hasB) return hasA;
      return hasA && bestOf[a] < bestOf[b] - 1;
    });
    EXPECT_EQ(printedOrder, almanacOrder);
  }
}

}  // namespace
}  // namespace noctavel
