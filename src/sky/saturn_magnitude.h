#pragma once
// Saturn's brightness with its rings: the rings add up to a magnitude and
// a half, by how far they open towards the Earth.

#include "sky/sky_vector.h"

namespace noctavel {

// The visual magnitude from the vectors from the Earth to Saturn and from
// the Sun to the Earth (equatorial J2000, AU) at a Julian day (TT).
double saturnMagnitude(const SkyVector& earthToSaturn, const SkyVector& sunToEarth, double julianDayTt);

}  // namespace noctavel
