#pragma once
// The Sun, Moon and planets as the chart last worked them out, and the site
// and time they are worked out for.

#include <array>
#include <cstdint>

#include "sky/observing_site.h"
#include "sky/sky_clock.h"
#include "sky/solar_system.h"

namespace noctavel {

// The Sun, Moon and planets as last worked out, for one minute of sky time
// and one site.
struct SkyBodiesCache {
  bool valid = false;
  std::int64_t minute = 0;
  ObservingSite site;
  double julianDay = 0;
  EarthPlace earth;
  std::array<BodyState, 9> states{};
  std::array<bool, 9> worked{};  // states[i] worked out in full for this minute
};

// The sky the bodies are drawn for: the site and time in effect, whether the
// run never reads the machine's clock (headless runs), and the cache the
// bodies are kept in.
struct BodySky {
  SkyClock clock;
  SkyBodiesCache& cache;
};

}  // namespace noctavel
