#pragma once
// The line of the sky every star and object page shows: altitude and
// azimuth at the set time, rising, transit and setting that night.

#include <cstdint>
#include <string>

#include "sky/horizontal_coordinates.h"
#include "sky/site_setup.h"

namespace noctavel {

// The site and time the pages show the sky for: the site set-up in effect,
// and whether the run must give the same picture again (then never the
// machine's clock).
struct SkyClock {
  const SiteSetup& site;
  bool reproducibleTime = false;

  // The instant the sky is shown for, read when asked: the set time, or
  // the machine's clock, or the fixed default of a reproducible run.
  std::int64_t instant() const;
};

std::string skyLineOf(const SkyClock& sky, const EquatorialPosition& position);

}  // namespace noctavel
