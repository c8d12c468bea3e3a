#pragma once
// Star dots and deep-sky symbols as every chart draws them.

#include <array>
#include <string_view>

#include "screen/image_block.h"
#include "screen/screen.h"

namespace noctavel {

// The surface a symbol is drawn on; the main-scope panel is shifted 200
// pixels down, and the colour of the "other object" dot differs.
enum class SymbolPanel { MainChart, StereoFinder, StereoMainScope, Polar };

// The deep-sky type of a TYPE text (letter case and trailing blanks ignored):
// 1 galaxy, 2 open cluster, 3 globular cluster, 4 planetary nebula, 5 dark
// nebula, 6 bright nebula, 7 anything else.
int deepSkyType(std::string_view typeText);

// A disc of the radius filled with its colour, whole whatever lies under
// it; radius 0 is a single pixel.
void drawStarDot(Screen& screen, int x, int y, int radius, int colour);

// The type's symbol (images by type 1..6) centred on panel pixel (x, y),
// OR-ed into the screen; type 7 is a small filled circle. On the
// stereographic main-scope panel both land 200 pixels lower.
void drawDeepSymbol(Screen& screen, const std::array<ImageBlock, 7>& symbols, int type, int x, int y,
                    SymbolPanel panel);

}  // namespace noctavel
