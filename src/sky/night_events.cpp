#include "sky/night_events.h"

#include <cmath>

#include "sky/observing_time.h"
#include "sky/solar_system.h"
#include "sky/sky_vector.h"

namespace noctavel {

namespace {

constexpr std::int64_t kStepSeconds = 600;  // coarse scan; crossings are refined by bisection
constexpr int kRefinements = 14;             // 600 s / 2^14: well under a second
constexpr double kSiderealRate = 1.00273790935;  // sidereal hours per solar hour

double altitudeAt(const PositionAt& position, const ObservingSite& site, std::int64_t instant) {
  const double jd = julianDay(instant);
  return horizontalFromJ2000(position(jd), site, jd).altitude;
}

double hourAngleAt(const PositionAt& position, const ObservingSite& site, std::int64_t instant) {
  const double jd = julianDay(instant);
  return hourAngleHours(position(jd), site, jd);
}

// The instant between a and b where f changes sign (f(a) < 0 <= f(b) or the reverse).
template <class F>
std::int64_t refineCrossing(F f, std::int64_t a, std::int64_t b) {
  const bool aBelow = f(a) < 0;
  for (int i = 0; i < kRefinements && b - a > 1; ++i) {
    std::int64_t middle = a + (b - a) / 2;
    if ((f(middle) < 0) == aBelow)
      a = middle;
    else
      b = middle;
  }
  return a + (b - a) / 2;
}

// The first crossing of the horizon after `from` (up to `to`), rising or
// setting; with `to` before `from`, the last one before `from`.
template <class F>
std::optional<std::int64_t> crossing(F height, std::int64_t from, std::int64_t to, bool rising) {
  const std::int64_t step = to >= from ? kStepSeconds : -kStepSeconds;
  double previous = height(from);
  for (std::int64_t t = from + step; step > 0 ? t <= to + step : t >= to + step; t += step) {
    const double h = height(t);
    // In time order: the earlier of the two instants and the later.
    const std::int64_t early = step > 0 ? t - step : t, late = step > 0 ? t : t - step;
    const double earlyHeight = step > 0 ? previous : h, lateHeight = step > 0 ? h : previous;
    if (rising ? (earlyHeight < 0 && lateHeight >= 0) : (earlyHeight >= 0 && lateHeight < 0))
      return refineCrossing(height, early, late);
    previous = h;
  }
  return std::nullopt;
}

// The first upper culmination after `from`, up to `to`.
template <class F>
std::optional<std::int64_t> nextTransit(F hourAngle, std::int64_t from, std::int64_t to) {
  double previous = hourAngle(from);
  for (std::int64_t t = from + kStepSeconds; t <= to + kStepSeconds; t += kStepSeconds) {
    const double ha = hourAngle(t);
    if (previous < 0 && ha >= 0 && ha - previous < 6) return refineCrossing(hourAngle, t - kStepSeconds, t);
    previous = ha;
  }
  return std::nullopt;
}

}  // namespace

NightWindow nightHolding(std::int64_t instantUtc, const TimeZone& zone) {
  const std::int64_t local = instantUtc + zone.offsetMinutesAt(instantUtc) * 60;
  std::int64_t day = local / 86400;
  if (local % 86400 < 0) --day;
  std::int64_t noon = day * 86400 + 43200;
  if (local < noon) noon -= 86400;
  // A local noon the clocks skip (no zone does) would be taken an hour on.
  const auto instantOfNoon = [&zone](std::int64_t localNoon) {
    TimeZone::LocalInstants at = zone.instantsOfLocal(localNoon);
    if (at.count == 0) at = zone.instantsOfLocal(localNoon + 3600);
    return at.first;
  };
  return {instantOfNoon(noon), instantOfNoon(noon + 86400)};
}

NightEvents nightEvents(const PositionAt& position, double horizonAltitude, const ObservingSite& site,
                        const NightWindow& night, bool followRising) {
  NightEvents events;
  auto height = [&](std::int64_t t) { return altitudeAt(position, site, t) - horizonAltitude; };
  auto hourAngle = [&](std::int64_t t) { return hourAngleAt(position, site, t); };
  bool everUp = false, everDown = false;
  double previousHeight = height(night.start);
  double previousHourAngle = hourAngle(night.start);
  (previousHeight >= 0 ? everUp : everDown) = true;
  for (std::int64_t t = night.start + kStepSeconds; t <= night.end + kFollowSeconds; t += kStepSeconds) {
    const bool inNight = t <= night.end;
    if (!inNight && (!followRising || !events.rise || (events.set && events.transit))) break;
    const double h = height(t);
    const double ha = hourAngle(t);
    if (inNight) (h >= 0 ? everUp : everDown) = true;
    if (inNight && previousHeight < 0 && h >= 0 && !events.rise) {
      events.rise = refineCrossing(height, t - kStepSeconds, t);
      if (followRising) {
        // What came before the rising belongs to the day before.
        events.set.reset();
        events.transit.reset();
      }
    }
    const bool wanted = inNight || events.rise;
    if (wanted && previousHeight >= 0 && h < 0 && !events.set)
      events.set = refineCrossing(height, t - kStepSeconds, t);
    // Upper culmination: the hour angle passes 0 going up (not the jump at 12 h).
    if (wanted && previousHourAngle < 0 && ha >= 0 && ha - previousHourAngle < 6 && !events.transit)
      events.transit = refineCrossing(hourAngle, t - kStepSeconds, t);
    previousHeight = h;
    previousHourAngle = ha;
  }
  if (!everDown) {
    events.kind = NightEvents::Kind::Circumpolar;
    events.rise.reset();
    events.set.reset();
  } else if (!everUp) {
    events.kind = NightEvents::Kind::NeverRises;
    events.rise.reset();
    events.set.reset();
  }
  return events;
}

NightEvents fixedPositionEvents(const EquatorialPosition& position, double horizonAltitude,
                                const ObservingSite& site, const NightWindow& night) {
  const double middle = julianDay(night.start + (night.end - night.start) / 2);
  const double dec = positionOfDate(position, middle).decDegrees * kRadiansPerDegree;
  const double lat = site.latitude * kRadiansPerDegree;
  const double startHourAngle = hourAngleHours(position, site, julianDay(night.start));
  const auto hoursLater = [](std::int64_t t, double siderealHours) {
    return t + static_cast<std::int64_t>(std::llround(siderealHours / kSiderealRate * 3600));
  };
  // The first instant after the night's start at which the hour angle is
  // `target` hours, if within the night.
  auto when = [&](double target) -> std::optional<std::int64_t> {
    double sidereal = std::fmod(target - startHourAngle, 24.0);
    if (sidereal < 0) sidereal += 24.0;
    const std::int64_t t = hoursLater(night.start, sidereal);
    if (t > night.end) return std::nullopt;
    return t;
  };
  NightEvents events;
  const double cosHourAngle =
      (std::sin(horizonAltitude * kRadiansPerDegree) - std::sin(lat) * std::sin(dec)) /
      (std::cos(lat) * std::cos(dec));
  if (!(cosHourAngle > -1)) {
    events.kind = NightEvents::Kind::Circumpolar;
    events.transit = when(0);
  } else if (!(cosHourAngle < 1)) {
    events.kind = NightEvents::Kind::NeverRises;
    events.transit = when(0);
  } else {
    const double halfArc = std::acos(cosHourAngle) / kRadiansPerDegree / 15.0;
    events.rise = when(-halfArc);
    if (events.rise) {
      // The transit and the setting that follow the rising.
      events.transit = hoursLater(*events.rise, halfArc);
      events.set = hoursLater(*events.rise, 2 * halfArc);
    } else {
      events.transit = when(0);
      events.set = when(halfArc);
    }
  }
  return events;
}

NightEvents eventsAround(const PositionAt& position, double horizonAltitude, const ObservingSite& site,
                         std::int64_t instantUtc, const NightWindow& night) {
  auto height = [&](std::int64_t t) { return altitudeAt(position, site, t) - horizonAltitude; };
  auto hourAngle = [&](std::int64_t t) { return hourAngleAt(position, site, t); };
  NightEvents events;
  const bool up = height(instantUtc) >= 0;
  events.rise = up ? crossing(height, instantUtc, instantUtc - kEventReachSeconds, true)
                   : crossing(height, instantUtc, instantUtc + kEventReachSeconds, true);
  if (events.rise) {
    events.transit = nextTransit(hourAngle, *events.rise, *events.rise + kEventReachSeconds);
    events.set = crossing(height, *events.rise, *events.rise + kEventReachSeconds, false);
    return events;
  }
  // Up (or down) all the while before the instant: sets (or rises) after it?
  events.set = up ? crossing(height, instantUtc, instantUtc + kEventReachSeconds, false) : std::nullopt;
  if (events.set) {
    events.transit = nextTransit(hourAngle, instantUtc, *events.set);
    return events;
  }
  events.kind = up ? NightEvents::Kind::Circumpolar : NightEvents::Kind::NeverRises;
  events.transit = nextTransit(hourAngle, night.start, night.end);
  return events;
}

NightEvents fixedPositionEventsAround(const EquatorialPosition& position, double horizonAltitude,
                                      const ObservingSite& site, std::int64_t instantUtc, const NightWindow& night) {
  NightEvents events = fixedPositionEvents(position, horizonAltitude, site, night);
  if (events.kind != NightEvents::Kind::RisesAndSets) return events;
  const double jd = julianDay(instantUtc);
  const double dec = positionOfDate(position, jd).decDegrees * kRadiansPerDegree;
  const double lat = site.latitude * kRadiansPerDegree;
  const double halfArc = std::acos((std::sin(horizonAltitude * kRadiansPerDegree) - std::sin(lat) * std::sin(dec)) /
                                   (std::cos(lat) * std::cos(dec))) /
                         kRadiansPerDegree / 15.0;
  const double hourAngle = hourAngleHours(position, site, jd);
  // Sidereal hours from the instant to the rising: back to it while up,
  // on to the next one while down.
  double toRise = -halfArc - hourAngle;
  if (std::fabs(hourAngle) > halfArc && toRise < 0) toRise += 24.0;
  const auto later = [](std::int64_t t, double siderealHours) {
    return t + static_cast<std::int64_t>(std::llround(siderealHours / kSiderealRate * 3600));
  };
  events.rise = later(instantUtc, toRise);
  events.transit = later(*events.rise, halfArc);
  events.set = later(*events.rise, 2 * halfArc);
  return events;
}

DarkHours sunBelow(const ObservingSite& site, const NightWindow& night, double altitude) {
  const PositionAt sun = bodyPath(SolarSystemBody::Sun, site, julianDay(night.start), julianDay(night.end));
  const NightEvents below = nightEvents(sun, altitude, site, night, false);
  DarkHours hours;
  hours.alwaysDark = below.kind == NightEvents::Kind::NeverRises;
  if (below.kind == NightEvents::Kind::RisesAndSets) {
    // The Sun's "setting" below the altitude is dusk, its "rising" above is dawn.
    hours.dusk = below.set;
    hours.dawn = below.rise;
  }
  return hours;
}

DarkHours darkHours(const ObservingSite& site, const NightWindow& night) {
  return sunBelow(site, night, kDuskSunAltitude);
}

double highestAltitude(const EquatorialPosition& position, const ObservingSite& site, std::int64_t from,
                       std::int64_t to) {
  // A night's precession (a fraction of an arc second) is left out: the
  // place of date at `from` serves the whole span.
  const double jdFrom = julianDay(from), jdTo = julianDay(to);
  const EquatorialPosition ofDate = positionOfDate(position, jdFrom);
  const double atFrom = horizontalOfDate(ofDate, site, jdFrom).altitude;
  const double atTo = horizontalOfDate(ofDate, site, jdTo).altitude;
  double highest = std::max(atFrom, atTo);
  // The hour angle runs from its value at `from` for the span's sidereal
  // hours; a multiple of 24 inside is a culmination.
  const double start = std::remainder(localSiderealHours(jdFrom, site) - ofDate.raHours, 24.0);
  const double span = static_cast<double>(to - from) / 3600.0 * kSiderealRate;
  if (std::ceil(start / 24.0) * 24.0 <= start + span)
    highest = std::max(highest, 90.0 - std::fabs(site.latitude - ofDate.decDegrees));
  return highest;
}

}  // namespace noctavel
