#pragma once
// The Sun, Moon and planets at the set time: worked out once a minute of
// sky time and kept, and drawn in the telescope views, the Sun and Moon (and
// a planet big enough) at their apparent size, mirrored as the view is.

#include <array>
#include <cstdint>
#include <vector>

#include "chart/field_panel.h"
#include "chart/sky_bodies_cache.h"
#include "chart/telescope_walk.h"
#include "sky/solar_system.h"

namespace noctavel {

// The bodies that can show within `radiusDegrees` of `centre` at the sky
// instant of `sky`'s site and time, farthest first: the Sun always, the Moon when its
// place seen from the site is that near, a planet when its rough place
// comes that near. Each is worked out in full once a minute of sky time and
// site (in sky.cache), and only when a rough place does not rule it out.
std::vector<BodyState> bodiesNear(const BodySky& sky, const EquatorialPosition& centre, double radiusDegrees);

// Draws the bodies that fall in a panel's field and records them in
// viewBodies (screen pixels).
void bodyPassInView(const TelescopePassInputs& in, std::vector<PlottedBody>& viewBodies, const FieldPanel& panel);

}  // namespace noctavel
