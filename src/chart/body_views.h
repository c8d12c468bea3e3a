#pragma once
// The Sun, Moon and planets at the set time: worked out once a minute of
// sky time and kept, and drawn in the telescope views, the Sun and Moon (and
// a planet big enough) at their apparent size, mirrored as the view is.

#include <array>
#include <cstdint>

#include "chart/field_panel.h"
#include "shell/program.h"
#include "sky/solar_system.h"

namespace noctavel {

// The bodies' states for the program's sky instant (kept while the minute
// and the site stay the same).
const std::array<BodyState, 9>& currentBodies(Program& program);

// Draws the bodies that fall in a panel's field and records them in
// program.viewBodies (screen pixels).
void bodyPassInView(Program& program, const FieldPanel& panel);

}  // namespace noctavel
