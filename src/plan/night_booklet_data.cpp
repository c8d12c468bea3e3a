#include "plan/night_booklet_data.h"

#include <cmath>
#include <cstdio>

#include "plan/list_window.h"
#include "sky/observing_time.h"
#include "sky/solar_system.h"

namespace noctavel {

namespace {

constexpr std::int64_t kGraphStep = 600;
constexpr std::int64_t kGraphMargin = 2 * 3600;

std::string fitted(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::vector<AltitudeSample> altitudeCurve(const NightRow& row, const NightOverview& overview, std::int64_t from,
                                          std::int64_t to) {
  std::vector<AltitudeSample> samples;
  const ObservingSite& site = overview.setup.site;
  if (row.target.body) {
    const PositionAt path = bodyPath(*row.target.body, site, julianDay(from), julianDay(to));
    for (std::int64_t t = from; t <= to; t += kGraphStep)
      samples.push_back({t, horizontalFromJ2000(path(julianDay(t)), site, julianDay(t)).altitude});
  } else {
    const EquatorialPosition ofDate = positionOfDate(row.target.position, julianDay(from));
    for (std::int64_t t = from; t <= to; t += kGraphStep)
      samples.push_back({t, horizontalOfDate(ofDate, site, julianDay(t)).altitude});
  }
  return samples;
}

}  // namespace

std::string bookletTableHead() {
  return "Name               Type         Mag   Constellation    Rises  Trans. Sets   Best   Alt";
}

std::string bookletTableRow(const NightRow& row, int offsetMinutes) {
  if (!row.target.found()) return fitted(row.entry.name, 18) + " not found";
  const auto clock = [offsetMinutes](const std::optional<std::int64_t>& t) { return clockOrDashes(t, offsetMinutes); };
  const auto [rise, set] = riseSetTexts(row, offsetMinutes);
  char best[24];
  std::snprintf(best, sizeof best, "%3d\xc2\xb0", static_cast<int>(std::lround(row.bestAltitude)));
  return fitted(row.entry.name, 18) + " " + fitted(row.target.type, 12) + " " + fitted(magnitudeText(row.target), 5) +
         " " + fitted(row.target.constellation, 16) + " " + fitted(rise, 6) + " " + fitted(clock(row.events.transit), 6) +
         " " + fitted(set, 6) + " " + (row.best ? fitted(clock(row.best), 6) + best : std::string("--"));
}

NightBooklet nightBooklet(const NightOverview& overview, const std::vector<NightRow>& rows, PaperSize paper,
                          const TargetPageRecords& records) {
  NightBooklet booklet;
  booklet.paper = paper;
  const int offset = overview.offsetMinutes;
  const std::string site = siteLine(overview);
  booklet.title = "The night of " + site.substr(site.find("Night of ") + 9, 10);
  booklet.nightLines = {site, nightLine(overview),
                        "Set time " + localClockText(overview.instantUtc, offset) + "; targets sorted by best time "
                        "(highest between dusk and dawn)."};
  booklet.tableHead = bookletTableHead();
  booklet.offsetMinutes = offset;
  booklet.graphFrom = overview.darkFrom() - kGraphMargin;
  booklet.graphTo = overview.darkTo() + kGraphMargin;
  booklet.dusk = overview.dark.dusk.value_or(0);
  booklet.dawn = overview.dark.dawn.value_or(0);
  booklet.credits =
      "Stars: Hipparcos and names via d3-celestial (BSD-3-Clause), Bright Star Catalogue 5th ed., Tycho stars "
      "(GPL-2+); deep-sky objects: OpenNGC (CC BY-SA 4.0, Mattia Verga). Times local " +
      site.substr(site.rfind('(')) + ".";
  {
    const PositionAt moon = bodyPath(SolarSystemBody::Moon, overview.setup.site, julianDay(booklet.graphFrom),
                                     julianDay(booklet.graphTo));
    for (std::int64_t t = booklet.graphFrom; t <= booklet.graphTo; t += kGraphStep) {
      booklet.moonAltitude.push_back(
          {t, horizontalFromJ2000(moon(julianDay(t)), overview.setup.site, julianDay(t)).altitude});
    }
  }
  for (const NightRow& row : rows) {
    booklet.tableRows.push_back(bookletTableRow(row, offset));
    BookletTarget target;
    target.found = row.target.found();
    if (!target.found) {
      booklet.targets.push_back(target);
      continue;
    }
    const ResolvedTarget& t = row.target;
    std::string head = row.entry.name;
    if (!t.designation.empty() && t.designation != row.entry.name) head += " (" + t.designation + ")";
    head += "  " + t.type;
    if (!t.constellation.empty()) head += " in " + t.constellation;
    if (t.magnitude) head += "  mag " + magnitudeText(t) + (t.band == "B" ? "" : t.band.empty() ? "" : " V");
    if (!t.size.empty()) head += "  size " + t.size;
    target.headLine = head;
    target.subLine = site + "   " + localClockText(overview.instantUtc, offset) + " local";
    target.information = targetPageLines(records, overview, row.entry);
    if (!row.entry.note.empty()) target.information.push_back("Note: " + row.entry.note);
    std::string events;
    switch (row.events.kind) {
      case NightEvents::Kind::Circumpolar:
        events = "Circumpolar  Transits " + clockOrDashes(row.events.transit, offset);
        break;
      case NightEvents::Kind::NeverRises: events = "Never rises"; break;
      default:
        events = "Rises " + clockOrDashes(row.events.rise, offset) + "  Transits " +
                 clockOrDashes(row.events.transit, offset) + "  Sets " + clockOrDashes(row.events.set, offset);
    }
    if (row.best) {
      events += "  Best " + clockOrDashes(row.best, offset) + " at " +
                std::to_string(static_cast<int>(std::lround(row.bestAltitude))) + "\xc2\xb0";
    } else {
      events += "  Below the horizon all the dark hours";
    }
    target.events = events;
    target.altitude = altitudeCurve(row, overview, booklet.graphFrom, booklet.graphTo);
    booklet.targets.push_back(std::move(target));
  }
  return booklet;
}

}  // namespace noctavel
