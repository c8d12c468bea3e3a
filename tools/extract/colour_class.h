#pragma once
// Spectral class letter and subclass digit for a star known only by its
// colour: the main-sequence class whose B-V is nearest, interpolated between
// the B-V of the classes O5, B0, B5, A0 ... M5.

#include <string>

namespace noctavel::extract {

std::string spectralClassFromColour(double bMinusV);

}  // namespace noctavel::extract
