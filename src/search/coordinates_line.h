#pragma once
// The position line of the information pages: right ascension in hours and
// minutes, declination in degrees and arc minutes, both cut (not rounded) to
// the hundredth of a minute.

#include <string>

namespace noctavel {

// How a declination between -1 and 0 degrees shows its sign (the whole
// degrees then read 0): the window pages write "- ", the panel pages "-".
enum class NearZeroMinus { Spaced, Tight };

// "R.A.= 5Hr 30'  Dec= -20\xF8 15'" for 5.5 hours and -20.25 degrees.
std::string coordinatesLine(double ra, double dec, NearZeroMinus minus);

}  // namespace noctavel
