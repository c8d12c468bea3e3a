#pragma once
// Labels drawn at any pixel position with the program's 8 x 8 glyphs.

#include <string_view>

#include "screen/framebuffer.h"

namespace noctavel::resources {

inline constexpr int kGlyphSize = 8;

// Draws the text with its top-left corner at (x, y); only the glyph pixels
// are set, so what lies between the strokes stays visible.
void drawLabel(Framebuffer& screen, int x, int y, std::string_view text, int colour);

// Draws the text centred on (x, y).
void drawCentredLabel(Framebuffer& screen, double x, double y, std::string_view text, int colour);

}  // namespace noctavel::resources
