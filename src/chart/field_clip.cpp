#include "chart/field_clip.h"

namespace noctavel {

namespace {

// Beyond the black field, and beyond anything a view draws near its rim
// (dots of radius 5, symbols reaching 4 pixels from their place).
constexpr int kReach = kBlackFieldRadius + 10;
// Inside this radius the field is black all through when a view begins, and
// every pixel drawn there stays: only the ring outside it is kept.
constexpr int kInnerField = 80;

}  // namespace

FieldClip::FieldClip(Screen& screen, PixelPoint screenCentre) : screen_(screen) {
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      const int d2 = dx * dx + dy * dy;
      if (d2 < kInnerField * kInnerField || d2 > kReach * kReach) continue;
      const int x = screenCentre.x + dx, y = screenCentre.y + dy;
      if (x < 0 || x >= 640 || y < 0 || y >= 480) continue;
      const int colour = screen.pixel(x, y);
      const bool onField = d2 <= kBlackFieldRadius * kBlackFieldRadius && colour == 0;
      if (!onField) kept_.push_back({x, y, colour});
    }
  }
}

FieldClip::~FieldClip() {
  for (const KeptPixel& p : kept_) {
    if (screen_.pixel(p.x, p.y) != p.colour) screen_.setPixel(p.x, p.y, p.colour);
  }
}

}  // namespace noctavel
