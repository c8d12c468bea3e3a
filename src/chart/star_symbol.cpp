/*
 * Turns a star's magnitude and spectral text into a dot through two independent lookups, one for
 * the radius and one for the colour.
 */
#include "chart/star_symbol.h"

namespace noctavel {

namespace {
int dotRadius(float m) {
  if (m < 0.5f) return 5;
  if (m <= 1.5f) return 4;
  if (m <= 2.5f) return 3;
  if (m <= 3.5f) return 2;
  if (m <= 4.5f) return 1;
  return 0;  // fainter, and a magnitude that is not a number
}

int subclassDigit(std::string_view spectral) {
  // A class without a digit counts as subclass 0, so a bare "G" gets colour 14, as G0 to G4 do.
  if (spectral.size() < 2 || spectral[1] < '0' || spectral[1] > '9') return 0;
  return spectral[1] - '0';
}

int dotColour(std::string_view spectral) {
  switch (spectral.empty() ? ' ' : spectral[0]) {
    case 'O':
    case 'B': return 10;
    case 'F': return 2;
    case 'G': return subclassDigit(spectral) < 5 ? 14 : 12;
    case 'K': return 12;
    case 'M': return 4;
    default: return 7;  // A stars, and anything unclassified
  }
}
}  // namespace

StarDot starSymbol(float magnitude, std::string_view spectral, int offset) {
  // Magnitude 4.0 with offset 1 is looked up as 3.0 and gets radius 2 instead of 1.
  return {dotRadius(magnitude - static_cast<float>(offset)), dotColour(spectral)};
}

}  // namespace noctavel
