#pragma once
// The code page 437 glyphs of the text screen, generated at build time from
// Debian's console fonts by tools/gen-font (see src/screen/font.cmake).
// Each glyph is one byte per pixel row, top row first; bit 7 is the leftmost
// pixel. Codes 0, 32 and 255 are blank.

namespace noctavel {

inline constexpr int kFontGlyphCount = 256;

// 8 x 16 cells: the 30-row text grid.
extern const unsigned char kFont8x16[kFontGlyphCount][16];
// 8 x 8 cells: the 60-row text grid.
extern const unsigned char kFont8x8[kFontGlyphCount][8];

}  // namespace noctavel
