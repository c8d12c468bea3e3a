#include "plan/night_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/text_case.h"
#include "sky/body_page_lines.h"
#include "sky/observing_time.h"
#include "sky/solar_system.h"

namespace noctavel {

namespace {

constexpr double kSiderealRate = 1.00273790935;  // sidereal hours per solar hour
constexpr double kAstronomicalDuskAltitude = -18.0;
constexpr std::int64_t kBodyStepSeconds = 120;

// The moment a fixed position stands highest between two instants: its
// culmination when one falls inside, else the higher end.
std::int64_t fixedBestTime(const EquatorialPosition& position, const ObservingSite& site, std::int64_t from,
                           std::int64_t to) {
  const double jdFrom = julianDay(from);
  const EquatorialPosition ofDate = positionOfDate(position, jdFrom);
  const double start = std::remainder(localSiderealHours(jdFrom, site) - ofDate.raHours, 24.0);
  const double toCulmination = std::ceil(start / 24.0) * 24.0 - start;  // sidereal hours
  const auto culmination = from + static_cast<std::int64_t>(std::llround(toCulmination / kSiderealRate * 3600));
  if (culmination <= to) return culmination;
  const double atFrom = horizontalOfDate(ofDate, site, jdFrom).altitude;
  const double atTo = horizontalOfDate(ofDate, site, julianDay(to)).altitude;
  return atFrom >= atTo ? from : to;
}

}  // namespace

NightOverview nightOverview(const SiteSetup& setup, std::int64_t instantUtc) {
  NightOverview overview;
  overview.setup = setup;
  overview.instantUtc = instantUtc;
  overview.offsetMinutes = siteOffsetMinutes(setup, instantUtc);
  overview.night = nightHolding(instantUtc, setup.zone);
  overview.dark = darkHours(setup.site, overview.night);
  overview.astronomical = sunBelow(setup.site, overview.night, kAstronomicalDuskAltitude);
  const BodyState moon = bodyState(SolarSystemBody::Moon, julianDay(instantUtc), setup.site);
  overview.moonLit = moon.illuminatedFraction;
  const BodyState later = bodyState(SolarSystemBody::Moon, julianDay(instantUtc + 6 * 3600), setup.site);
  overview.moonWaxing = later.illuminatedFraction > moon.illuminatedFraction;
  overview.moon = bodyNightEvents(moon, setup.site, instantUtc, overview.night);
  return overview;
}

EquatorialPosition rowPositionAt(const NightRow& row, const NightOverview& overview, std::int64_t instantUtc) {
  if (!row.target.body) return row.target.position;
  return bodyState(*row.target.body, julianDay(instantUtc), overview.setup.site).topocentric;
}

NightRow nightRow(CatalogueDb& db, const ConstellationTable& constellations, const NightOverview& overview,
                  const ObservingTarget& entry) {
  NightRow row;
  row.entry = entry;
  row.target = findListTarget(db, constellations, overview.setup, overview.instantUtc, entry);
  if (!row.target.found()) return row;
  const ObservingSite& site = overview.setup.site;
  const double jdNow = julianDay(overview.instantUtc);
  row.now = horizontalFromJ2000(row.target.position, site, jdNow);
  const std::int64_t from = overview.darkFrom(), to = overview.darkTo();
  if (row.target.body) {
    const BodyState state = bodyState(*row.target.body, jdNow, site);
    row.events = bodyNightEvents(state, site, overview.instantUtc, overview.night);
    const PositionAt path = bodyPath(*row.target.body, site, julianDay(from), julianDay(to));
    double highest = -91;
    std::int64_t when = from;
    for (std::int64_t t = from; t <= to; t += kBodyStepSeconds) {
      const double altitude = horizontalFromJ2000(path(julianDay(t)), site, julianDay(t)).altitude;
      if (altitude > highest) {
        highest = altitude;
        when = t;
      }
    }
    row.best = when;
    row.bestAltitude = highest;
  } else {
    row.events =
        fixedPositionEventsAround(row.target.position, kRefractedHorizon, site, overview.instantUtc, overview.night);
    row.best = fixedBestTime(row.target.position, site, from, to);
    row.bestAltitude = horizontalFromJ2000(row.target.position, site, julianDay(*row.best)).altitude;
  }
  if (row.bestAltitude < kRefractedHorizon) row.best.reset();
  return row;
}

std::vector<NightRow> nightRows(CatalogueDb& db, const ConstellationTable& constellations,
                                const NightOverview& overview, const ObservingList& list) {
  std::vector<NightRow> rows;
  rows.reserve(list.targets.size());
  for (const ObservingTarget& entry : list.targets) rows.push_back(nightRow(db, constellations, overview, entry));
  return rows;
}

const char* nightOrderName(NightOrder order) {
  switch (order) {
    case NightOrder::BestTime: return "best time";
    case NightOrder::RightAscension: return "right ascension";
    case NightOrder::Magnitude: return "magnitude";
    default: return "name";
  }
}

void sortNightRows(std::vector<NightRow>& rows, NightOrder order) {
  auto keyOf = [order](const NightRow& row) -> std::optional<double> {
    if (!row.target.found()) return std::nullopt;
    switch (order) {
      case NightOrder::BestTime:
        return row.best ? std::optional<double>(static_cast<double>(*row.best)) : std::nullopt;
      case NightOrder::RightAscension: return row.target.position.raHours;
      case NightOrder::Magnitude: return row.target.magnitude;
      default: return 0.0;
    }
  };
  if (order == NightOrder::Name) {
    std::stable_sort(rows.begin(), rows.end(), [](const NightRow& a, const NightRow& b) {
      return upperCase(a.entry.name) < upperCase(b.entry.name);
    });
    return;
  }
  std::vector<std::pair<std::optional<double>, size_t>> keys;
  keys.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) keys.emplace_back(keyOf(rows[i]), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
    return a.first.has_value() && *a.first < *b.first;
  });
  std::vector<NightRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
  rows = std::move(sorted);
}

std::string magnitudeText(const ResolvedTarget& target) {
  if (!target.magnitude) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%s", *target.magnitude, target.band == "B" ? "B" : "");
  return text;
}

std::string clockOrDashes(const std::optional<std::int64_t>& instant, int offsetMinutes) {
  return instant ? localClockText(*instant + 30, offsetMinutes) : std::string("--:--");
}

RiseSetTexts riseSetTexts(const NightRow& row, int offsetMinutes) {
  switch (row.events.kind) {
    case NightEvents::Kind::Circumpolar: return {"circ.", "circ."};
    case NightEvents::Kind::NeverRises: return {"never", "never"};
    default: return {clockOrDashes(row.events.rise, offsetMinutes), clockOrDashes(row.events.set, offsetMinutes)};
  }
}

std::string eventsText(const NightRow& row, int offsetMinutes) {
  switch (row.events.kind) {
    case NightEvents::Kind::Circumpolar: return "Circumpolar T" + clockOrDashes(row.events.transit, offsetMinutes);
    case NightEvents::Kind::NeverRises: return "Never rises";
    default:
      return "R" + clockOrDashes(row.events.rise, offsetMinutes) + " T" +
             clockOrDashes(row.events.transit, offsetMinutes) + " S" + clockOrDashes(row.events.set, offsetMinutes);
  }
}

}  // namespace noctavel
