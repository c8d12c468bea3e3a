#pragma once
// The Sun, Moon and planets at the set time: worked out once a minute of
// sky time and kept, and drawn in the telescope views, the Sun and Moon (and
// a planet big enough) at their apparent size, mirrored as the view is.

#include <array>
#include <cstdint>
#include <vector>

#include "chart/field_panel.h"
#include "shell/program.h"
#include "sky/solar_system.h"

namespace noctavel {

// The bodies that can show within `radiusDegrees` of `centre` at the
// program's sky instant, farthest first: the Sun always, the Moon when its
// place seen from the site is that near, a planet when its rough place
// comes that near. Each is worked out in full once a minute of sky time and
// site, and only when a rough place does not rule it out.
std::vector<BodyState> bodiesNear(Program& program, const EquatorialPosition& centre, double radiusDegrees);

// Draws the bodies that fall in a panel's field and records them in
// program.viewBodies (screen pixels).
void bodyPassInView(Program& program, const FieldPanel& panel);

}  // namespace noctavel
