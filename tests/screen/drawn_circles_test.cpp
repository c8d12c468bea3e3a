// The record of drawn circles against what was drawn: the circles still
// whole of those drawn since the record last looked (seen as the record
// shrinking) end its visible list, in drawing order; every circle it shows
// is whole and was drawn in that order; it never holds more than its room,
// however the screen is drawn over.

#include "screen/drawn_circles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "support/test_screen.h"

namespace noctavel {
namespace {

bool same(const DrawnCircle& p, const DrawnCircle& q) {
  return p.x == q.x && p.y == q.y && p.radius == q.radius && p.colour == q.colour;
}

class DrawnCirclesTest : public ::testing::Test {
protected:
  void circle(int x, int y, double radius, int colour) {
    const size_t before = screen().drawnCircles().size();
    screen().drawCircle(x, y, radius, colour);
    drawnSinceClear.push_back({x, y, radius, colour & 15});
    if (screen().drawnCircles().size() != before + 1) lastLook = drawnSinceClear.size() - 1;
    ASSERT_LE(screen().drawnCircles().size(), DrawnCircles::kRoom) << "after circle " << drawn;
    ++drawn;
  }
  void clearScreen(int colour) {
    screen().fillScreen(colour);
    drawnSinceClear.clear();
    lastLook = 0;
  }
  // The whole ones of the circles drawn since the last look end the visible
  // list.
  void expectNewestWholeShown() {
    const Framebuffer& frame = screen().framebuffer();
    std::vector<DrawnCircle> newestWhole;
    for (size_t i = lastLook; i < drawnSinceClear.size(); ++i) {
      if (stillDrawn(frame, drawnSinceClear[i])) newestWhole.push_back(drawnSinceClear[i]);
    }
    const std::vector<DrawnCircle> visible = screen().drawnCircles().visible(frame);
    ASSERT_GE(visible.size(), newestWhole.size()) << "after circle " << drawn;
    ASSERT_TRUE(std::equal(newestWhole.begin(), newestWhole.end(), visible.end() - static_cast<long>(newestWhole.size()), same))
        << "after circle " << drawn;
    // Whole, and drawn since the clear in this order.
    size_t at = 0;
    for (const DrawnCircle& c : visible) {
      ASSERT_TRUE(stillDrawn(frame, c)) << "after circle " << drawn;
      while (at < drawnSinceClear.size() && !same(drawnSinceClear[at], c)) ++at;
      ASSERT_LT(at++, drawnSinceClear.size()) << "after circle " << drawn;
    }
  }
  Screen& screen() { return test.screen; }

  testing::TestScreen test;
  std::vector<DrawnCircle> drawnSinceClear;
  size_t lastLook = 0;  // the first circle the record has not looked at
  int drawn = 0;
};

// One-pixel circles over the whole screen while every kind of drawing breaks
// or mends a few at a time and new circles of every size, some off the
// screen, keep coming: past the record's room again and again, with a clear
// in the middle.
TEST_F(DrawnCirclesTest, KeepsTheNewestWholeCirclesUnderRandomDrawing) {
  constexpr int kDot = 9;
  std::mt19937 random(2024);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto fillWithDots = [&] {
    for (int i = 0; i < static_cast<int>(DrawnCircles::kKept); ++i) {
      ASSERT_NO_FATAL_FAILURE(circle(1 + i % 213 * 3, 1 + i / 213 * 4, 0, kDot));
    }
  };
  ASSERT_NO_FATAL_FAILURE(fillWithDots());
  screen().setTextRows(60);
  for (int step = 0; step < 60000; ++step) {
    if (step == 30000) {
      clearScreen(0);
      ASSERT_NO_FATAL_FAILURE(fillWithDots());
    }
    const int kind = pick(0, 99);
    const int colour = pick(0, 11) == 0 ? pick(0, 15) : kDot;
    const int x = pick(-20, 660), y = pick(-20, 500);
    if (kind < 60) {
      const double radius = kind < 50 ? 0 : kind < 57 ? pick(1, 12) : kind < 59 ? pick(13, 300) : pick(-3000, 3000);
      ASSERT_NO_FATAL_FAILURE(circle(kind < 50 ? 1 + x / 3 * 3 : x, kind < 50 ? 1 + y / 4 * 4 : y, radius, colour));
    } else if (kind < 68) {
      screen().setPixel(x, y, colour);
    } else if (kind < 76) {
      screen().drawLine(x, y, x + pick(-6, 6), y + pick(-6, 6), colour);
    } else if (kind < 77) {
      screen().drawLine(x, y, pick(-3000, 3000), pick(-3000, 3000), colour);
    } else if (kind < 82) {
      screen().drawLine(x, y, x + pick(-40, 40), y + pick(-40, 40), pick(0, 15), LineShape::Box);
    } else if (kind < 87) {
      screen().drawLine(x, y, x + pick(-3, 3), y + pick(-3, 3), colour, LineShape::FilledBox);
    } else if (kind < 91) {
      // Inside a ring, so that the fill stays there.
      ASSERT_NO_FATAL_FAILURE(circle(x, y, pick(8, 30), 14));
      screen().floodFill(x, y, pick(0, 15), 14);
    } else if (kind < 96) {
      const ImageBlock block = screen().getImage(x, y, x + pick(0, 6), y + pick(0, 6));
      screen().putImage(pick(-10, 650), pick(-10, 490), block, pick(0, 1) ? PutMode::Overlay : PutMode::Replace);
    } else {
      screen().setTextColour(colour, pick(0, 15));
      screen().printAt(pick(1, 62), pick(1, 82), std::string(1, static_cast<char>(pick(32, 126))));
    }
    if (step % 1500 == 0) {
      ASSERT_NO_FATAL_FAILURE(expectNewestWholeShown());
    }
  }
  expectNewestWholeShown();
}

// A record near its room, where a kept circle (with any copies of it) is
// broken before each new one, at times with a second one mended again by a
// box of its colour or by a copy drawn over it, and the new circle is often
// a copy of one kept: which stay depends on what each look finds.
TEST_F(DrawnCirclesTest, CopiesOfCirclesAndMendedCirclesAtEveryLook) {
  constexpr int kAcross = 600, kDown = 100, kLeft = 20, kTop = 300, kKeptColour = 9, kBreak = 12;
  for (int i = 0; i + 1 < static_cast<int>(DrawnCircles::kRoom); ++i) {
    ASSERT_NO_FATAL_FAILURE(circle(kLeft + i % kAcross, kTop + i / kAcross, 0, kKeptColour));
  }
  std::mt19937 random(99);
  auto spot = [&] {
    while (true) {
      const int x = kLeft + static_cast<int>(random() % kAcross), y = kTop + static_cast<int>(random() % kDown);
      if (screen().pixel(x, y) == kKeptColour) return std::pair{x, y};
    }
  };
  for (int step = 0; step < 45000; ++step) {
    const auto [x1, y1] = spot();
    screen().setPixel(x1, y1, kBreak);
    const auto [x2, y2] = spot();
    switch (step % 4) {
      case 0:
        screen().setPixel(x2, y2, kBreak);
        screen().drawLine(x1, y1, x1, y1, kKeptColour, LineShape::FilledBox);
        ASSERT_NO_FATAL_FAILURE(circle(spot().first, spot().second, 0, kKeptColour));
        break;
      case 1:  // a copy that mends the first
        screen().setPixel(x2, y2, kBreak);
        ASSERT_NO_FATAL_FAILURE(circle(x1, y1, 0, kKeptColour));
        break;
      case 2: ASSERT_NO_FATAL_FAILURE(circle(x2, y2, 0, kKeptColour)); break;  // a copy of a whole one
      case 3: ASSERT_NO_FATAL_FAILURE(circle(x1, y1, 0, kBreak)); break;       // a circle over a broken one
    }
    if (step % 2500 == 0 || (step > 39990 && step < 40010)) {
      ASSERT_NO_FATAL_FAILURE(expectNewestWholeShown());
    }
  }
  expectNewestWholeShown();
}

// Circles that stay whole overflow the record: the older ones go, again and
// again, and circles off the screen are never visible.
TEST_F(DrawnCirclesTest, WholeCirclesPastTheRoomKeepTheNewest) {
  for (int i = 0; i < 2 * static_cast<int>(DrawnCircles::kRoom) + 7; ++i) {
    if (i % 1000 == 0) {
      ASSERT_NO_FATAL_FAILURE(circle(-5000, 100, 3, 2));
    }
    ASSERT_NO_FATAL_FAILURE(circle(100 + i % 7, 100, 5, 14));
  }
  expectNewestWholeShown();
  const std::vector<DrawnCircle> visible = screen().drawnCircles().visible(screen().framebuffer());
  EXPECT_TRUE(std::none_of(visible.begin(), visible.end(), [](const DrawnCircle& c) { return c.x < 0; }));
  // Every circle on the screen stays whole: the newest kKept at least.
  ASSERT_GE(visible.size(), DrawnCircles::kKept);
  std::vector<DrawnCircle> onScreen;
  std::copy_if(drawnSinceClear.begin(), drawnSinceClear.end(), std::back_inserter(onScreen),
               [](const DrawnCircle& c) { return c.x >= 0; });
  EXPECT_TRUE(std::equal(visible.begin(), visible.end(), onScreen.end() - static_cast<long>(visible.size()), same));
}

// Whole radii on both sides of the ones whose outlines are listed once,
// centres on the screen and over its edges: a circle is whole until any one
// pixel of its outline on the screen changes, and other pixels (the middle,
// those just outside) do not count; a circle wholly off the screen is never
// whole.
TEST(StillDrawn, EveryOutlinePixelOnTheScreenCountsAndNoOther) {
  for (int radius = 0; radius <= 40; ++radius) {
    for (const auto& [x, y] : {std::pair{100, 100}, {0, 50}, {3, 0}, {639, 479}, {630, 5}, {-radius - 1, 200}}) {
      Framebuffer f;
      f.drawCircle(x, y, radius, 7);
      const DrawnCircle circle{x, y, static_cast<double>(radius), 7};
      const bool onScreen = x >= 0;
      EXPECT_EQ(stillDrawn(f, circle), onScreen) << radius << " at " << x << "," << y;
      if (!onScreen) continue;
      for (int py = y - radius - 1; py <= y + radius + 1; ++py) {
        for (int px = x - radius - 1; px <= x + radius + 1; ++px) {
          if (px < 0 || py < 0 || px >= Framebuffer::kWidth || py >= Framebuffer::kHeight) continue;
          const int was = f.pixel(px, py);
          f.setPixel(px, py, was == 7 ? 3 : 7);
          EXPECT_EQ(stillDrawn(f, circle), was != 7) << radius << " at " << x << "," << y << ", pixel " << px << "," << py;
          f.setPixel(px, py, was);
        }
      }
    }
  }
}

}  // namespace
}  // namespace noctavel
