#pragma once
// Whether a fixed J2000 position stands at or above a chosen true altitude:
// at one instant, or at some time of a night's dark hours (the Sun 12
// degrees below the horizon). The spans are worked out once, so that each
// position costs a few trigonometric calls.

#include <cstdint>
#include <vector>

#include "sky/horizontal_coordinates.h"
#include "sky/night_events.h"

namespace noctavel {

struct TimeSpan {
  std::int64_t from = 0;  // Unix seconds; from == to is one instant
  std::int64_t to = 0;
};

// The dark spans of a night: dusk to dawn; the whole night when the Sun
// never climbs to -12 degrees; none when it never sinks below. Should dawn
// come before dusk in the window (a zone far from the site's solar time),
// the night's two dark ends.
std::vector<TimeSpan> darkSpans(const DarkHours& hours, const NightWindow& night);

struct AltitudeLimit {
  double minAltitude = 0;  // degrees, true altitude (without refraction)
  ObservingSite site;
  std::vector<TimeSpan> spans;  // no span: nothing qualifies
};

// At the instant itself.
AltitudeLimit altitudeAtInstant(double minAltitude, const ObservingSite& site, std::int64_t instantUtc);

// At any time between dusk and dawn of the night (noon to noon on the
// zone's clock) that holds the instant.
AltitudeLimit altitudeTonight(double minAltitude, const ObservingSite& site, std::int64_t instantUtc,
                              const TimeZone& zone);

bool reachesAltitude(const AltitudeLimit& limit, const EquatorialPosition& position);

}  // namespace noctavel
