#include "screen/window_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace noctavel {

void PrintTo(const LayoutSize& size, std::ostream* out) { *out << size.width << " x " << size.height; }
void PrintTo(const LayoutRect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}
void PrintTo(const LayoutPoint& point, std::ostream* out) { *out << point.x << ", " << point.y; }

namespace {

TEST(WindowLayout, TheWindowOpensAtTheLargestWholeFactorTheScreenHolds) {
  const struct {
    int requested;
    std::optional<LayoutSize> usable;
    LayoutSize window;
  } kCases[] = {
      {0, LayoutSize{1600, 1200}, {1280, 960}},  // 3x would need 1920 x 1440
      {3, LayoutSize{1600, 1200}, {1280, 960}},  // a factor that does not fit shrinks
      {1, LayoutSize{1600, 1200}, {640, 480}},
      {0, LayoutSize{1920, 1050}, {1280, 960}},
      {0, LayoutSize{1920, 1000}, {640, 480}},   // 960 high leaves no room for the title bar
      {0, LayoutSize{2560, 1600}, {1920, 1440}},
      {0, LayoutSize{3840, 2160}, {2560, 1920}},
      {8, LayoutSize{30000, 30000}, {5120, 3840}},
      {0, LayoutSize{30000, 30000}, {5120, 3840}},  // never beyond --scale's range
      {0, LayoutSize{656, 528}, {640, 480}},
      {0, LayoutSize{800, 480}, {576, 432}},   // too small for 1x: scaled down to fit
      {2, LayoutSize{640, 480}, {576, 432}},
      {0, LayoutSize{100, 80}, {640, 480}},    // a nonsensical screen: left to the window manager
      {0, std::nullopt, {1280, 960}},         // a screen that cannot say
      {3, std::nullopt, {1920, 1440}},
  };
  for (const auto& c : kCases) {
    const LayoutSize size = openingWindowSize(c.requested, c.usable);
    EXPECT_EQ(size, c.window) << "--scale " << c.requested << " on "
                              << (c.usable ? ::testing::PrintToString(*c.usable) : "an unknown screen");
  }
}

TEST(WindowLayout, ThePictureIsCentredAtAWholeFactorOrScaledDownToFit) {
  const struct {
    LayoutSize window;
    LayoutRect picture;
  } kCases[] = {
      {{640, 480}, {0, 0, 640, 480}},
      {{1280, 960}, {0, 0, 1280, 960}},
      {{1300, 1000}, {10, 20, 1280, 960}},
      {{1919, 1440}, {319, 240, 1280, 960}},  // one pixel short of 3x
      {{1920, 1080}, {320, 60, 1280, 960}},   // full screen
      {{800, 300}, {200, 0, 400, 300}},       // below 1x: height decides
      {{320, 600}, {0, 180, 320, 240}},       // below 1x: width decides
      {{639, 480}, {0, 0, 639, 479}},
      {{0, 0}, {0, 0, 1, 1}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(letterbox(c.window), c.picture) << c.window.width << " x " << c.window.height;
  }
}

TEST(WindowLayout, PointerPositionsMapToThePixelUnderThem) {
  const LayoutRect twice{10, 20, 1280, 960}, small{200, 0, 400, 300};
  const struct {
    LayoutRect picture;
    LayoutPoint window, pixel;
  } kCases[] = {
      {twice, {10, 20}, {0, 0}},       {twice, {11, 21}, {0, 0}},       {twice, {12, 22}, {1, 1}},
      {twice, {1289, 979}, {639, 479}}, {twice, {0, 0}, {0, 0}},        // in the border: the nearest edge
      {twice, {1299, 999}, {639, 479}}, {twice, {-5, 500}, {0, 240}},
      {small, {200, 0}, {0, 0}},       {small, {599, 299}, {638, 478}}, {small, {400, 150}, {320, 240}},
      {small, {100, 150}, {0, 240}},   {small, {700, 150}, {639, 240}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(pictureFromWindow(c.picture, c.window), c.pixel) << c.window.x << ", " << c.window.y;
  }
}

TEST(WindowLayout, AWarpedPointerReadsBackAsThePixelItWasSentTo) {
  for (const LayoutSize window : {LayoutSize{640, 480}, LayoutSize{1300, 1000}, LayoutSize{1920, 1080},
                                  LayoutSize{800, 300}, LayoutSize{500, 700}}) {
    const LayoutRect picture = letterbox(window);
    // Scaled down, several pixels share a window point: the read-back is one of them.
    const int spread = picture.width < kPictureWidth ? kPictureWidth / picture.width + 1 : 0;
    for (int x = 0; x < kPictureWidth; x += 7) {
      for (int y = 0; y < kPictureHeight; y += 5) {
        const LayoutPoint back = pictureFromWindow(picture, windowFromPicture(picture, {x, y}));
        ASSERT_LE(std::abs(back.x - x), spread) << window.width << " x " << window.height << " at " << x << ", " << y;
        ASSERT_LE(std::abs(back.y - y), spread) << window.width << " x " << window.height << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace noctavel
