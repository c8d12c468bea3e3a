#include "sky/sky_page_line.h"

#include <cmath>
#include <cstdio>

#include "sky/observing_time.h"

namespace noctavel {

std::int64_t skyInstant(const SiteSetup& setup, bool reproducible, std::int64_t clockUtc) {
  if (!setup.time.followsClock) return setup.time.fixedUtc;
  if (!reproducible) return clockUtc;
  // 21:00 of a mid-January evening is at no change of the clocks.
  std::string problem;
  const auto time = parseTime(kHeadlessDefaultTime, setup.zone, problem);
  return time ? time->fixedUtc : 0;
}

std::string skyPageLine(const HorizontalPosition& now, const NightEvents& events, const TimeZone& zone) {
  char head[24];
  std::snprintf(head, sizeof head, "Alt%4d Az%4d  ", static_cast<int>(std::lround(now.altitude)),
                static_cast<int>(std::lround(now.azimuth)) % 360);
  auto clock = [&](const std::optional<std::int64_t>& t) {
    return t ? localClockText(*t + 30, zone.offsetMinutesAt(*t)) : std::string("--:--");
  };
  switch (events.kind) {
    case NightEvents::Kind::Circumpolar:
      return head + std::string("Circumpolar T") + clock(events.transit);
    case NightEvents::Kind::NeverRises:
      return head + std::string("Never rises");
    default:
      return head + ("R" + clock(events.rise) + " T" + clock(events.transit) + " S" + clock(events.set));
  }
}

std::string fixedPositionSkyLine(const EquatorialPosition& position, const SiteSetup& setup, std::int64_t instantUtc) {
  const NightWindow night = nightHolding(instantUtc, setup.zone);
  const NightEvents events = fixedPositionEventsAround(position, kRefractedHorizon, setup.site, instantUtc, night);
  return skyPageLine(horizontalFromJ2000(position, setup.site, julianDay(instantUtc)), events, setup.zone);
}

}  // namespace noctavel
