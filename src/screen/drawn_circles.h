#pragma once
// The circles drawn on the screen since it was last cleared, so a printed
// page can draw them round instead of as pixels. A circle counts as still on
// the screen while every pixel of its outline keeps its colour.
//
// Drawing only appends: nothing is looked at while the screen is drawn.
// When kRoom circles are held and another comes, the record forgets the
// circles no longer whole on the screen and then all but the newest kKept
// of those left, so that a look costs at most a few per circle drawn
// whatever the chart draws.

#include <cstddef>
#include <vector>

#include "screen/framebuffer.h"

namespace noctavel {

struct DrawnCircle {
  int x = 0, y = 0;
  double radius = 0;
  int colour = 0;
};

class DrawnCircles {
public:
  static constexpr std::size_t kKept = 20000;     // whole circles a look keeps at most, the newest
  static constexpr std::size_t kRoom = 3 * kKept;  // circles held before a look

  // The circle was just drawn on the screen.
  void add(const Framebuffer& screen, DrawnCircle circle);
  void clear() { circles_.clear(); }

  // The circles whose outline is whole on the screen as it stands, in
  // drawing order.
  std::vector<DrawnCircle> visible(const Framebuffer& screen) const;
  // How many circles the record holds.
  std::size_t size() const { return circles_.size(); }

private:
  std::vector<DrawnCircle> circles_;  // in drawing order
};

bool stillDrawn(const Framebuffer& screen, const DrawnCircle& circle);

}  // namespace noctavel
