#include "shell/sky_instant.h"

#include "output/page_caption.h"
#include "sky/observing_time.h"
#include "sky/sky_page_line.h"

namespace noctavel {

std::int64_t skyInstantOf(const Program& program) {
  // The same instant the bodies are worked out for (bodiesNear).
  return skyClockOf(program).instant();
}

std::tm chartDateOf(const Program& program) {
  const std::int64_t instant = skyInstantOf(program);
  return chartDate(instant, siteOffsetMinutes(program.site, instant));
}

CaptionSky captionSkyOf(const Program& program) {
  const std::int64_t instant = skyInstantOf(program);
  const int offset = siteOffsetMinutes(program.site, instant);
  return {program.site.site, chartDate(instant, offset), offset, program.site.zone.name()};
}

}  // namespace noctavel
