#include "screen/drawn_circles.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace noctavel {

namespace {

// The outline pixels of the circles of whole radius up to kListedRadius
// about (0, 0), each once: a look asks them of every circle it keeps.
constexpr long kListedRadius = 32;
using Outline = std::vector<std::pair<int, int>>;
const Outline& outlineOf(long r) {
  static const auto table = [] {
    std::vector<Outline> outlines;
    for (long k = 0; k <= kListedRadius; ++k) {
      Outline outline;
      forEachCirclePixel(0, 0, static_cast<double>(k), [&](int x, int y) { outline.emplace_back(x, y); });
      std::sort(outline.begin(), outline.end());
      outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
      outlines.push_back(std::move(outline));
    }
    return outlines;
  }();
  return table[static_cast<std::size_t>(r)];
}

bool onScreen(int x, int y) { return x >= 0 && y >= 0 && x < Framebuffer::kWidth && y < Framebuffer::kHeight; }

}  // namespace

bool stillDrawn(const Framebuffer& screen, const DrawnCircle& circle) {
  bool anyOnScreen = false;
  const long r = std::lround(std::fabs(circle.radius));
  if (r <= kListedRadius) {
    for (const auto& [dx, dy] : outlineOf(r)) {
      const int x = circle.x + dx, y = circle.y + dy;
      if (!onScreen(x, y)) continue;
      if (screen.pixel(x, y) != circle.colour) return false;
      anyOnScreen = true;
    }
    return anyOnScreen;
  }
  bool whole = true;
  forEachCirclePixel(circle.x, circle.y, circle.radius, [&](int x, int y) {
    if (!onScreen(x, y)) return;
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
