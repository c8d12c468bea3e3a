#pragma once
// When and where the sky is shown for: the site set-up in effect, and
// whether the run must give the same picture again (then never the
// machine's clock).

#include <cstdint>

#include "sky/site_setup.h"

namespace noctavel {

struct SkyClock {
  const SiteSetup& site;
  bool reproducibleTime = false;

  // The instant the sky is shown for, read when asked: the set time, or
  // the machine's clock, or the fixed default of a reproducible run.
  std::int64_t instant() const;
};

}  // namespace noctavel
