#pragma once
// North and east at the rim of a telescope view: a short tick and the
// letter, in the directions the view's mapping gives north (towards the
// pole) and east (increasing right ascension) at its centre, mirrored as
// the view's stars are. The marks' places are pure mapping; drawing them
// is apart.

#include <array>

#include "chart/chart_display_list.h"
#include "chart/field_panel.h"
#include "screen/screen.h"

namespace noctavel {

inline constexpr int kViewMarkColour = 11;
// The tick runs inwards from just inside the black field; the letter sits
// inside the tick.
inline constexpr double kTickOuterRadius = 93.0;
inline constexpr double kTickInnerRadius = 85.0;
inline constexpr double kLetterRadius = 76.0;

struct ViewMark {
  char letter = 'N';
  PixelPoint tickOuter, tickInner;  // screen pixels
  PixelPoint letterCentre;          // screen pixel the letter's cell is centred on
  double directionX = 0, directionY = 0;  // unit screen direction from the centre
};

// North, then east, of a panel whose view is mapped, on the screen.
std::array<ViewMark, 2> viewMarks(const FieldPanel& panel);

// Draws the ticks and the letters (the 8 x 8 glyphs) in the marks' colour.
void drawViewMarks(Screen& screen, const std::array<ViewMark, 2>& marks);

// The same marks in the display list, for the printed page.
void recordViewMarks(ChartDisplayList& list, ChartArea area, const std::array<ViewMark, 2>& marks);

}  // namespace noctavel
