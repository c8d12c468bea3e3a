#pragma once
// Rising, transit and setting of a star, object, planet or the Moon during
// one night, and the dark hours between dusk and dawn.

#include <cstdint>
#include <functional>
#include <optional>

#include "sky/horizontal_coordinates.h"
#include "sky/observing_site.h"
#include "sky/time_zone.h"

namespace noctavel {

// The night that holds an instant: from the local noon before it to the
// next local noon, in Unix seconds (23 or 25 hours across a change of the
// clocks).
struct NightWindow {
  std::int64_t start = 0;
  std::int64_t end = 0;
};
NightWindow nightHolding(std::int64_t instantUtc, const TimeZone& zone);
inline NightWindow nightHolding(std::int64_t instantUtc, int offsetMinutes) {
  return nightHolding(instantUtc, TimeZone::fixed(offsetMinutes));
}


struct NightEvents {
  enum class Kind { RisesAndSets, Circumpolar, NeverRises } kind = Kind::RisesAndSets;
  // Unix seconds: a rising within the night and the transit and setting
  // that follow it (after the night's end, it may be); with no rising, or
  // not following it, the night's first transit and setting.
  std::optional<std::int64_t> rise, transit, set;
};

// After a rising, the transit and the setting that follow it are the ones
// of that night, even when they come after its end: the scan goes on this
// long past the end for them (a moving body's path must reach that far).
inline constexpr std::int64_t kFollowSeconds = 16 * 3600;

// Events of a body whose top is seen on the horizon at true altitude
// `horizonAltitude` (kRefractedHorizon for a star; lower for the Sun and
// Moon, whose upper limb counts).
// With `followRising` false every event is the night's first of its kind
// (the Sun: its setting this evening, its rising next morning).
NightEvents nightEvents(const PositionAt& position, double horizonAltitude, const ObservingSite& site,
                        const NightWindow& night, bool followRising = true);

// The same for a fixed J2000 position, worked out from its hour angle
// instead of a scan: the star's place of date is taken at the middle of the
// night.
NightEvents fixedPositionEvents(const EquatorialPosition& position, double horizonAltitude,
                                const ObservingSite& site, const NightWindow& night);

// The rising, transit and setting that go with an instant: for something
// up then, the rising before it (in the morning before, it may be) and the
// transit and setting after that rising; for something below the horizon,
// the next rising and the transit and setting after it. Circumpolar and
// never rising as over the night, with the night's first transit. A scan
// of a moving body looks this far either way (its path must reach from
// this long before the instant to twice this long after it).
inline constexpr std::int64_t kEventReachSeconds = 30 * 3600;
NightEvents eventsAround(const PositionAt& position, double horizonAltitude, const ObservingSite& site,
                         std::int64_t instantUtc, const NightWindow& night);

// The same for a fixed J2000 position, from its hour angle (its place of
// date taken at the instant).
NightEvents fixedPositionEventsAround(const EquatorialPosition& position, double horizonAltitude,
                                      const ObservingSite& site, std::int64_t instantUtc, const NightWindow& night);

// Dusk and dawn of a night: the Sun 12 degrees below the horizon. With no
// such darkness (summer near the poles) both are empty.
struct DarkHours {
  std::optional<std::int64_t> dusk, dawn;
  bool alwaysDark = false;  // the Sun stays below -12 degrees all night
};
DarkHours darkHours(const ObservingSite& site, const NightWindow& night);
// The same for the Sun `altitude` degrees below the horizon (-18:
// astronomical darkness).
DarkHours sunBelow(const ObservingSite& site, const NightWindow& night, double altitude);

inline constexpr double kDuskSunAltitude = -12.0;

// The highest true altitude a fixed J2000 position reaches between two
// instants (it culminates in between, or stands highest at an end).
double highestAltitude(const EquatorialPosition& position, const ObservingSite& site, std::int64_t from,
                       std::int64_t to);


}  // namespace noctavel
