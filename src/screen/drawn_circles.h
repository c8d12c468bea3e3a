#pragma once
// The circles drawn on the screen since it was last cleared, so a printed
// page can draw them round instead of as pixels. A circle counts as still on
// the screen while every pixel of its outline keeps its colour.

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
  static constexpr size_t kKept = 20000;  // beyond this, circles no longer on the screen are forgotten

  void add(const Framebuffer& screen, DrawnCircle circle);
  void clear() { circles_.clear(); }
  // The circles whose outline is whole on the screen as it stands.
  std::vector<DrawnCircle> visible(const Framebuffer& screen) const;

private:
  std::vector<DrawnCircle> circles_;
};

bool stillDrawn(const Framebuffer& screen, const DrawnCircle& circle);

}  // namespace noctavel
