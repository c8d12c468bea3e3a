#pragma once
// When the sky is shown for: the set time, or the machine's clock, or the
// fixed default of a run that must give the same picture again.

#include <cstdint>
#include <ctime>

#include "output/page_caption.h"
#include "shell/program.h"
#include "sky/sky_clock.h"

namespace noctavel {

// The site and time of the run, as the pages and bodies read them.
inline SkyClock skyClockOf(const Program& program) { return SkyClock{program.site, program.reproducibleTime}; }

// The instant the program shows the sky for.
std::int64_t skyInstantOf(const Program& program);

// The local date of the sky shown.
std::tm chartDateOf(const Program& program);

// The site and local time of the sky shown, for the printed page's caption.
CaptionSky captionSkyOf(const Program& program);

}  // namespace noctavel
