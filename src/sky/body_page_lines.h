#pragma once
// The lines of a Sun, Moon or planet page.

#include <string>
#include <vector>

#include "sky/night_events.h"
#include "sky/site_setup.h"
#include "sky/solar_system.h"

namespace noctavel {

struct BodyPageLines {
  std::string name;         // "Jupiter"
  EquatorialPosition position;  // J2000 as seen from the site
  std::string magnitude;    // "Magnitude -2.7  Phase 99%"
  std::string size;         // "Diameter 46.5\"  Distance 4.251 AU"
  std::string sky;          // the altitude, azimuth and rise/transit/set line
};

// Rising and setting use the upper limb for the Sun and Moon (the Moon's
// parallax included), the centre for a planet.
BodyPageLines bodyPageLines(SolarSystemBody body, const SiteSetup& setup, std::int64_t instantUtc);

// How a body's top stands on the seen horizon: the true altitude of its
// centre then.
double bodyHorizonAltitude(const BodyState& state);

// The rising, transit and setting of a body, from `state` (its place at the
// set time) for its size: the Sun's evening setting and next morning's
// rising in the night; for the others the events around the set time
// (eventsAround): up then, the rising before it and what follows; down, the
// next rising and what follows.
NightEvents bodyNightEvents(const BodyState& state, const ObservingSite& site, std::int64_t instantUtc,
                            const NightWindow& night);

}  // namespace noctavel
