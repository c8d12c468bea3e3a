/*
 * Draws strings from an 8 x 8 bitmap font, one fixed-width cell per byte; centring only works out
 * the top-left corner and passes it on.
 */
#include "map_text.h"

#include <cmath>

#include "screen/font.h"

namespace noctavel::resources {

void drawLabel(Framebuffer& screen, int x, int y, std::string_view text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char* glyph = kFont8x8[static_cast<unsigned char>(text[i])];
    const int left = x + static_cast<int>(i) * kGlyphSize;
    for (int row = 0; row < kGlyphSize; ++row) {
      for (int column = 0; column < kGlyphSize; ++column) {
        // The highest bit is the leftmost pixel: a row byte of 0x81 sets columns 0 and 7.
        if (glyph[row] & (0x80 >> column)) screen.setPixel(left + column, y + row, colour);
      }
    }
  }
}

void drawCentredLabel(Framebuffer& screen, double x, double y, std::string_view text, int colour) {
  // "12h" is 24 pixels wide, so centred on x = 100 it starts at 88.
  const double width = static_cast<double>(text.size()) * kGlyphSize;
  drawLabel(screen, static_cast<int>(std::lround(x - width / 2)), static_cast<int>(std::lround(y - kGlyphSize / 2.0)),
            text, colour);
}

}  // namespace noctavel::resources
