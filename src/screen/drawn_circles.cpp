#include "screen/drawn_circles.h"

#include <algorithm>
#include <iterator>

namespace noctavel {

bool stillDrawn(const Framebuffer& screen, const DrawnCircle& circle) {
  bool whole = true, anyOnScreen = false;
  forEachCirclePixel(circle.x, circle.y, circle.radius, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= Framebuffer::kWidth || y >= Framebuffer::kHeight) return;
    anyOnScreen = true;
    whole = whole && screen.pixel(x, y) == circle.colour;
  });
  return whole && anyOnScreen;
}

void DrawnCircles::add(const Framebuffer& screen, DrawnCircle circle) {
  if (circles_.size() >= kRoom) {
    std::erase_if(circles_, [&](const DrawnCircle& c) { return !stillDrawn(screen, c); });
    if (circles_.size() > kKept) {
      circles_.erase(circles_.begin(), circles_.end() - static_cast<std::ptrdiff_t>(kKept));
    }
  }
  circles_.push_back(circle);
}

std::vector<DrawnCircle> DrawnCircles::visible(const Framebuffer& screen) const {
  std::vector<DrawnCircle> out;
  std::copy_if(circles_.begin(), circles_.end(), std::back_inserter(out),
               [&](const DrawnCircle& c) { return stillDrawn(screen, c); });
  return out;
}

}  // namespace noctavel
