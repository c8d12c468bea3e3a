#include "search/sky_line.h"

#include <ctime>

#include "sky/sky_page_line.h"

namespace noctavel {

std::int64_t SkyClock::instant() const {
  return skyInstant(site, reproducibleTime, static_cast<std::int64_t>(std::time(nullptr)));
}

std::string skyLineOf(const SkyClock& sky, const EquatorialPosition& position) {
  return fixedPositionSkyLine(position, sky.site, sky.instant());
}

}  // namespace noctavel
