#pragma once
// The line of the sky every star and object page shows: altitude and
// azimuth at the set time, rising, transit and setting that night.

#include <string>

#include "shell/program.h"
#include "sky/horizontal_coordinates.h"

namespace noctavel {

std::string skyLineOf(const Program& program, const EquatorialPosition& position);

}  // namespace noctavel
