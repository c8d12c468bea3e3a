#pragma once
// The star dot rule shared by every chart: magnitude and spectral class to the
// radius and colour of the disc a star is drawn as.

#include <string_view>

namespace noctavel {

struct StarDot {
  int radius = 0;  // 0 is a single pixel
  int colour = 7;
  bool operator==(const StarDot&) const = default;
};

// `offset` is subtracted from the magnitude first, so larger offsets draw
// stars bigger. Only the first two characters of `spectral` count.
StarDot starSymbol(float magnitude, std::string_view spectral, int offset);

}  // namespace noctavel
