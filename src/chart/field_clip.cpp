#include "chart/field_clip.h"

#include <algorithm>

namespace noctavel {

namespace {

// Beyond the black field, and beyond anything a view draws near its rim
// (dots of radius 5, symbols reaching 4 pixels from their place).
constexpr int kReach = kBlackFieldRadius + 10;

int left(PixelPoint c) { return std::max(c.x - kReach, 0); }
int top(PixelPoint c) { return std::max(c.y - kReach, 0); }

}  // namespace

FieldClip::FieldClip(Screen& screen, PixelPoint screenCentre)
    : screen_(screen),
      centre_(screenCentre),
      before_(screen.getImage(left(screenCentre), top(screenCentre), std::min(screenCentre.x + kReach, 639),
                              std::min(screenCentre.y + kReach, 479))) {}

FieldClip::~FieldClip() {
  const int x0 = left(centre_), y0 = top(centre_);
  for (int y = 0; y < before_.height; ++y) {
    for (int x = 0; x < before_.width; ++x) {
      const int dx = x0 + x - centre_.x, dy = y0 + y - centre_.y;
      const bool onField = dx * dx + dy * dy <= kBlackFieldRadius * kBlackFieldRadius && before_.at(x, y) == 0;
      if (onField) continue;
      if (screen_.pixel(x0 + x, y0 + y) != before_.at(x, y)) screen_.setPixel(x0 + x, y0 + y, before_.at(x, y));
    }
  }
}

}  // namespace noctavel
