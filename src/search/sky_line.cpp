#include "search/sky_line.h"

#include "sky/sky_page_line.h"

namespace noctavel {

std::string skyLineOf(const SkyClock& sky, const EquatorialPosition& position) {
  return fixedPositionSkyLine(position, sky.site, sky.instant());
}

}  // namespace noctavel
