#pragma once
// Terrestrial time from universal time: the series of the Sun, Moon and
// planets run in TT, the clocks and the sidereal time in UT. Their
// difference, delta T, follows the observed values.

namespace noctavel {

// TT - UT in seconds at a Julian day (UT).
double deltaTSeconds(double julianDayUt);

// The Julian day in TT of a Julian day in UT.
double terrestrialJulianDay(double julianDayUt);

}  // namespace noctavel
