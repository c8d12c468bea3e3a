#include "chart/view_marks.h"

#include <cmath>

#include "chart/telescope_walk.h"
#include "common/number_text.h"
#include "screen/font.h"

namespace noctavel {

namespace {

// The mark of the sky direction (x, y) of the unmirrored view: a point far
// along it goes through the same mirroring as every star of the panel.
ViewMark markAlong(const FieldPanel& panel, char letter, double x, double y) {
  const PixelPoint centre = panel.view.centre;
  constexpr double kFar = 10000.0;
  const PixelPoint far{rnd(centre.x + kFar * x), rnd(centre.y + kFar * y)};
  const PixelPoint mirrored = orientFieldPoint(panel.code, far, panel.orientation, panel.orientation);
  const double dx = mirrored.x - centre.x, dy = mirrored.y - centre.y, length = std::hypot(dx, dy);
  ViewMark mark;
  mark.letter = letter;
  mark.directionX = dx / length;
  mark.directionY = dy / length;
  auto at = [&](double radius) {
    return PixelPoint{rnd(centre.x + radius * mark.directionX),
                      screenY(panel.code, rnd(centre.y + radius * mark.directionY))};
  };
  mark.tickOuter = at(kTickOuterRadius);
  mark.tickInner = at(kTickInnerRadius);
  mark.letterCentre = at(kLetterRadius);
  return mark;
}

}  // namespace

std::array<ViewMark, 2> viewMarks(const FieldPanel& panel) {
  // The mapping's own directions of north and east at the view's centre.
  const FieldView& view = panel.view;
  return {markAlong(panel, 'N', view.northX, view.northY), markAlong(panel, 'E', view.eastX, view.eastY)};
}

void drawViewMarks(Screen& screen, const std::array<ViewMark, 2>& marks) {
  for (const ViewMark& mark : marks) {
    screen.drawLine(mark.tickInner.x, mark.tickInner.y, mark.tickOuter.x, mark.tickOuter.y, kViewMarkColour);
    const unsigned char* glyph = kFont8x8[static_cast<unsigned char>(mark.letter)];
    const int left = mark.letterCentre.x - 4, top = mark.letterCentre.y - 4;
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[row] & (0x80 >> column)) screen.setPixel(left + column, top + row, kViewMarkColour);
  }
}

void recordViewMarks(ChartDisplayList& list, ChartArea area, const std::array<ViewMark, 2>& marks) {
  const auto exact = [](PixelPoint p) { return ExactPixel{static_cast<float>(p.x), static_cast<float>(p.y)}; };
  for (const ViewMark& mark : marks) {
    ChartItem tick;
    tick.kind = ChartItemKind::ViewMarkLine;
    tick.area = area;
    tick.points = {exact(mark.tickOuter), exact(mark.tickInner)};
    list.add(std::move(tick));
    ChartItem letter;
    letter.kind = ChartItemKind::ViewMarkLabel;
    letter.area = area;
    letter.at = exact(mark.letterCentre);
    letter.label = std::string(1, mark.letter);
    list.add(std::move(letter));
  }
}

}  // namespace noctavel
