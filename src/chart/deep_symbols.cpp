#include "chart/deep_symbols.h"

#include "common/blanks.h"
#include "common/text_case.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace noctavel {

int deepSkyType(std::string_view typeText) {
  const std::string type = upperCase(withoutTrailingBlanks(typeText));
  static constexpr std::string_view kTypes[] = {"GALAXY",           "OPEN CLUSTER", "GLOBULAR CLUSTER",
                                                "PLANETARY NEBULA", "DARK NEBULA",  "BRIGHT NEBULA"};
  for (int k = 0; k < 6; ++k) {
    if (type == kTypes[k]) return k + 1;
  }
  return 7;
}

void drawStarDot(Screen& screen, int x, int y, int radius, int colour) {
  // Filled row by row between the outline's ends rather than flooded from
  // the centre: a flood stops at a pixel of the same colour already inside
  // (a companion drawn first), and the disc would stay a ring.
  screen.drawDisc(x, y, radius, colour);
}

void drawDeepSymbol(Screen& screen, const std::array<ImageBlock, 7>& symbols, int type, int x, int y,
                    SymbolPanel panel) {
  // y is the panel's y: the stereographic main-scope panel is drawn 200
  // pixels lower, the "other object" dot as well as the images.
  const int shift = panel == SymbolPanel::StereoMainScope ? 200 : 0;
  if (type >= 1 && type <= 6) {
    // The image starts 4 pixels up and left of the centre. The absolute value keeps the row from
    // going negative: y = 1 gives row 3.
    screen.putImage(x - 4, std::abs(y - 4) + shift, symbols[type], PutMode::Overlay);
    return;
  }
  const int colour = panel == SymbolPanel::StereoFinder ? 5 : 13;
  drawStarDot(screen, x, y + shift, 1, colour);
}

}  // namespace noctavel
