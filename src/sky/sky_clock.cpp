#include "sky/sky_clock.h"

#include <ctime>

#include "sky/sky_page_line.h"

namespace noctavel {

std::int64_t SkyClock::instant() const {
  return skyInstant(site, reproducibleTime, static_cast<std::int64_t>(std::time(nullptr)));
}

}  // namespace noctavel
