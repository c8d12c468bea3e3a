#pragma once
// The line of the sky every star and object page shows: altitude and
// azimuth at the set time, rising, transit and setting that night.

#include <cstdint>
#include <string>

#include "sky/horizontal_coordinates.h"
#include "sky/sky_clock.h"

namespace noctavel {

std::string skyLineOf(const SkyClock& sky, const EquatorialPosition& position);

}  // namespace noctavel
