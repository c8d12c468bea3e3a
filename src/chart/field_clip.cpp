#include "chart/field_clip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace noctavel {

namespace {

// Beyond the black field, and beyond anything a view draws near its rim
// (dots of radius 5, symbols reaching 4 pixels from their place).
constexpr int kReach = kBlackFieldRadius + 10;
// Inside this radius the field is black all through when a view begins, and
// every pixel drawn there stays: only the ring outside it is kept.
constexpr int kInnerField = 80;

// The smallest n >= 0 with n * n >= value.
int ceilSqrt(int value) {
  if (value <= 0) return 0;
  int n = static_cast<int>(std::sqrt(static_cast<double>(value)));
  while (n * n < value) ++n;
  while (n > 0 && (n - 1) * (n - 1) >= value) --n;
  return n;
}

}  // namespace

FieldClip::FieldClip(Screen& screen, PixelPoint screenCentre) : screen_(screen) {
  // The ring's area, and a little more.
  kept_.reserve(static_cast<std::size_t>(3.1416 * (kReach * kReach - kInnerField * kInnerField)) + 4 * kReach);
  const std::vector<std::uint8_t>& pixels = screen.framebuffer().pixels();
  // Row by row, only the ring's two spans: kInnerField <= distance <= kReach.
  for (int dy = -kReach; dy <= kReach; ++dy) {
    const int y = screenCentre.y + dy;
    if (y < 0 || y >= Framebuffer::kHeight) continue;
    const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * Framebuffer::kWidth;
    const int outer = ceilSqrt(kReach * kReach - dy * dy + 1) - 1;  // the largest |dx| within kReach
    const int inner = ceilSqrt(kInnerField * kInnerField - dy * dy);  // the smallest |dx| outside kInnerField
    auto keep = [&](int fromDx, int toDx) {
      const int from = std::max(screenCentre.x + fromDx, 0);
      const int to = std::min(screenCentre.x + toDx, Framebuffer::kWidth - 1);
      for (int x = from; x <= to; ++x) {
        const int dx = x - screenCentre.x;
        const int colour = row[x];
        const bool onField = dx * dx + dy * dy <= kBlackFieldRadius * kBlackFieldRadius && colour == 0;
        if (!onField) kept_.push_back({x, y, colour});
      }
    };
    if (inner > outer) continue;
    if (inner == 0) {
      keep(-outer, outer);
    } else {
      keep(-outer, -inner);
      keep(inner, outer);
    }
  }
}

FieldClip::~FieldClip() {
  for (const KeptPixel& p : kept_) {
    if (screen_.pixel(p.x, p.y) != p.colour) screen_.setPixel(p.x, p.y, p.colour);
  }
}

}  // namespace noctavel
