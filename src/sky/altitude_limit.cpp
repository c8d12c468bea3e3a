#include "sky/altitude_limit.h"

namespace noctavel {

std::vector<TimeSpan> darkSpans(const DarkHours& hours, const NightWindow& night) {
  if (hours.alwaysDark) return {{night.start, night.end}};
  if (!hours.dusk && !hours.dawn) return {};
  const std::int64_t dusk = hours.dusk.value_or(night.start);
  const std::int64_t dawn = hours.dawn.value_or(night.end);
  if (dusk <= dawn) return {{dusk, dawn}};
  // With a window from 0 to 86400, dawn at 20000 and dusk at 60000, the dark spans are 0 to 20000
  // and 60000 to 86400.
  return {{night.start, dawn}, {dusk, night.end}};
}

AltitudeLimit altitudeAtInstant(double minAltitude, const ObservingSite& site, std::int64_t instantUtc) {
  return {minAltitude, site, {{instantUtc, instantUtc}}};
}

AltitudeLimit altitudeTonight(double minAltitude, const ObservingSite& site, std::int64_t instantUtc,
                              const TimeZone& zone) {
  const NightWindow night = nightHolding(instantUtc, zone);
  return {minAltitude, site, darkSpans(darkHours(site, night), night)};
}

bool reachesAltitude(const AltitudeLimit& limit, const EquatorialPosition& position) {
  for (const TimeSpan& span : limit.spans)
    if (highestAltitude(position, limit.site, span.from, span.to) >= limit.minAltitude) return true;
  return false;
}

}  // namespace noctavel
