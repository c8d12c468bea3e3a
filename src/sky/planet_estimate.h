#pragma once
// Where a planet roughly stands, from its mean orbital elements (Keplerian
// ellipses with linear rates, good to about 0.4 degree from 1900 to 2100):
// enough to tell whether it can be near a chart before its full series
// are worked out.

#include "sky/horizontal_coordinates.h"
#include "sky/solar_system.h"

namespace noctavel {

// Seen from the Earth's centre, J2000 frame. The Sun and Moon have no
// estimate here: their full places are cheap.
EquatorialPosition roughPlanetPlace(SolarSystemBody planet, double julianDayUt);

// The largest error of the estimate from 1900 to 2100, with room to spare.
inline constexpr double kRoughPlanetErrorDegrees = 1.0;

}  // namespace noctavel
