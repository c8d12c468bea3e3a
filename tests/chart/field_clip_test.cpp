// A view's clip puts back, when it ends, exactly the pixels of the ring
// about its centre (80 to 105 pixels out) that were not black field (within
// 95 pixels and black) when it began, wherever the view stands on the
// screen, its ring cut by the screen's edges or not; everything else keeps
// what the view drew.

#include <gtest/gtest.h>

#include <vector>

#include "chart/field_clip.h"
#include "support/test_screen.h"

namespace noctavel {
namespace {

TEST(FieldClip, PutsBackTheRingOffTheBlackFieldAndNothingElse) {
  const PixelPoint centres[] = {{500, 100}, {500, 300}, {40, 60}, {620, 470}, {320, 2}};
  for (const PixelPoint c : centres) {
    testing::TestScreen t;
    Screen& screen = t.screen;
    // A pattern of every colour, black within 95 pixels of the centre but
    // for a few specks.
    std::vector<int> before(640 * 480);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        const int colour = d2 <= 95 * 95 && (x * 7 + y * 3) % 11 != 0 ? 0 : (x * 5 + y * 3) % 16;
        screen.setPixel(x, y, colour);
        before[y * 640 + x] = colour;
      }
    }
    {
      const FieldClip clip(screen, c);
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) screen.setPixel(x, y, 15 - before[y * 640 + x] % 16);
      }
    }
    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int was = before[y * 640 + x];
        const int d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        const bool kept = d2 >= 80 * 80 && d2 <= 105 * 105 && !(d2 <= 95 * 95 && was == 0);
        wrong += screen.pixel(x, y) != (kept ? was : 15 - was % 16);
      }
    }
    EXPECT_EQ(wrong, 0) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace noctavel
