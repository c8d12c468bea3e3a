#pragma once
// Where a planet or the Moon roughly stands, the planets from their mean
// orbital elements (Keplerian ellipses with linear rates, good to about 0.4
// degree from 1900 to 2100): enough to tell whether a body can be near a
// chart before its full series are worked out.

#include "sky/horizontal_coordinates.h"
#include "sky/solar_system.h"

namespace noctavel {

// Seen from the Earth's centre, J2000 frame. The Sun has no estimate: its
// full place is cheap.
EquatorialPosition roughPlanetPlace(SolarSystemBody planet, double julianDayUt);

// The largest error of the estimate from 1900 to 2100, with room to spare.
inline constexpr double kRoughPlanetErrorDegrees = 1.0;

// The Moon's place from the leading terms of its motion (six in longitude,
// four in latitude), seen from the Earth's centre, J2000 frame.
EquatorialPosition roughMoonPlace(double julianDayUt);

// The largest error of the Moon's estimate from 1900 to 2100 (it is a few
// tenths of a degree) and the most the Moon's place seen from a site can
// differ from its place seen from the Earth's centre (its parallax at
// perigee).
inline constexpr double kRoughMoonErrorDegrees = 0.5;
inline constexpr double kMoonLargestParallaxDegrees = 1.03;

}  // namespace noctavel
