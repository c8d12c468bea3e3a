// The record of drawn circles against the plain form of its rule: the whole
// list looked at again whenever a circle comes to a full record. Both are fed
// the same drawing, the record through the Screen that tells it of every
// change, and must hold the same circles in the same order throughout.

#include "screen/drawn_circles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/test_screen.h"

namespace noctavel {
namespace {

class PlainRecord {
public:
  void add(const Framebuffer& screen, DrawnCircle circle) {
    if (circles_.size() >= DrawnCircles::kKept) {
      std::erase_if(circles_, [&](const DrawnCircle& c) { return !stillDrawn(screen, c); });
      if (circles_.size() >= DrawnCircles::kKept) {
        circles_.erase(circles_.begin(), circles_.begin() + DrawnCircles::kKept / 2);
      }
    }
    circles_.push_back(circle);
  }
  void clear() { circles_.clear(); }
  std::vector<DrawnCircle> visible(const Framebuffer& screen) const {
    std::vector<DrawnCircle> out;
    for (const DrawnCircle& c : circles_) {
      if (stillDrawn(screen, c)) out.push_back(c);
    }
    return out;
  }
  const std::vector<DrawnCircle>& kept() const { return circles_; }

private:
  std::vector<DrawnCircle> circles_;
};

bool same(const std::vector<DrawnCircle>& a, const std::vector<DrawnCircle>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawnCircle& p, const DrawnCircle& q) {
    return p.x == q.x && p.y == q.y && p.radius == q.radius && p.colour == q.colour;
  });
}

class DrawnCirclesTest : public ::testing::Test {
protected:
  void circle(int x, int y, double radius, int colour) {
    screen().drawCircle(x, y, radius, colour);
    plain.add(screen().framebuffer(), {x, y, radius, colour & 15});
    ASSERT_EQ(screen().drawnCircles().size(), plain.kept().size()) << "after circle " << drawn;
    ++drawn;
  }
  void clearScreen(int colour) {
    screen().fillScreen(colour);
    plain.clear();
  }
  void expectSame() {
    ASSERT_TRUE(same(screen().drawnCircles().kept(), plain.kept())) << "after circle " << drawn;
    ASSERT_TRUE(same(screen().drawnCircles().visible(screen().framebuffer()), plain.visible(screen().framebuffer())))
        << "after circle " << drawn;
  }
  Screen& screen() { return test.screen; }

  testing::TestScreen test;
  PlainRecord plain;
  int drawn = 0;
};

// A record kept full of one-pixel circles over the whole screen, every
// kind of drawing breaking or mending a few at a time while new circles of
// every size, some off the screen, keep it full, so that it looks again at
// almost every one; past the capacity many times over, with a clear in the
// middle.
TEST_F(DrawnCirclesTest, HoldsTheSameCirclesAsThePlainRuleUnderRandomDrawing) {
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
      ASSERT_NO_FATAL_FAILURE(expectSame());
    }
  }
  expectSame();
}

// A full record that looks at every new circle and forgets about one each
// time: a kept circle (with any copies of it) is broken before each new one,
// at times with a second one mended again by a box of its colour or by a copy
// drawn over it, and the new circle is often a copy of one kept. Which copies
// stay depends on what each look finds.
TEST_F(DrawnCirclesTest, CopiesOfCirclesAndMendedCirclesAtEveryLook) {
  constexpr int kAcross = 300, kDown = 67, kLeft = 300, kTop = 300, kKeptColour = 9, kBreak = 12;
  for (int i = 0; i + 1 < static_cast<int>(DrawnCircles::kKept); ++i) {
    ASSERT_NO_FATAL_FAILURE(circle(kLeft + i % kAcross, kTop + i / kAcross, 0, kKeptColour));
  }
  std::mt19937 random(99);
  auto spot = [&] {
    while (true) {
      const int x = kLeft + static_cast<int>(random() % kAcross), y = kTop + static_cast<int>(random() % kDown);
      if (screen().pixel(x, y) == kKeptColour) return std::pair{x, y};
    }
  };
  for (int step = 0; step < 2500; ++step) {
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
    if (step % 250 == 0) {
      ASSERT_NO_FATAL_FAILURE(expectSame());
    }
  }
  expectSame();
}

// Circles that stay whole overflow the record: the older half goes, again
// and again, and circles off the screen are forgotten at the first look.
TEST_F(DrawnCirclesTest, WholeCirclesPastTheCapacityDropTheOlderHalf) {
  for (int i = 0; i < 3 * static_cast<int>(DrawnCircles::kKept) + 7; ++i) {
    if (i % 1000 == 0) {
      ASSERT_NO_FATAL_FAILURE(circle(-5000, 100, 3, 2));
    }
    ASSERT_NO_FATAL_FAILURE(circle(100 + i % 7, 100, 5, 14));
  }
  expectSame();
  EXPECT_LT(screen().drawnCircles().size(), DrawnCircles::kKept);
}

}  // namespace
}  // namespace noctavel
