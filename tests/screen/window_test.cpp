/*
 * Checks window drawing, the capture of what lies beneath, the busy spinner and the delay, on a
 * scripted screen with a virtual clock. The drawing functions keep their state in a WindowState
 * that they also change: drawWindow rewrites the frame and clears or sets flags, and busySpinner
 * advances a counter. Later calls depend on those changes.
 */
#include "screen/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_screen.h"

namespace noctavel {
namespace {

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("noctavel-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  testing::TestScreen t;
  WindowState window;
};

TEST_F(WindowTest, CornersBecomePixelsWithTheRowFactorAndShadowFallsLowerLeft) {
  t.screen.fillScreen(3);
  t.screen.setTextColour(0, 2);
  window.rowFactor = 1;
  window.frame = {34, 8, 65, 13};
  window.shadowFlag = 1;
  drawWindow(t.screen, window, SaveUnderFiles(dir));

  // With a row factor of 1 each cell number is multiplied by 8: 34 becomes 272 and 13 becomes 104.
  EXPECT_EQ(window.frame.left, 272);
  EXPECT_EQ(window.frame.top, 64);
  EXPECT_EQ(window.frame.right, 520);
  EXPECT_EQ(window.frame.bottom, 104);
  EXPECT_EQ(window.shadowFlag, 0) << "the shadow is one-shot";
  // The frames lie 3 and 5 pixels inside the window with fill between them. The shadow runs from
  // 12 pixels left of the window to 10 short of its right edge, x 260 to 510, and from 14 below
  // its top to 14 below its bottom, y 78 to 118. Colour 3 is the untouched screen.
  struct Probe {
    int x, y, colour;
  } probes[] = {
      {272, 64, 2},  {520, 104, 2}, {275, 67, 0},  {277, 69, 0},  {276, 68, 2},  // fill and both frames
      {260, 78, 0},  {271, 118, 0}, {259, 78, 3},  {260, 77, 3},                // left shadow edge
      {272, 105, 0}, {510, 118, 0}, {511, 118, 3}, {510, 119, 3}, {521, 104, 3},
  };
  for (const Probe& p : probes) EXPECT_EQ(t.screen.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(WindowTest, ASecondWindowInTheSameSlotCapturesNothing) {
  SaveUnderFiles files(dir);
  t.screen.fillScreen(3);
  t.screen.setTextColour(14, 1);
  window.rowFactor = 1;
  window.saveUnderSlot = 1;
  window.frame = {34, 8, 65, 13};
  drawWindow(t.screen, window, files);
  ASSERT_EQ(window.capturedFlag, 1);
  // The frame has to be set again in cells because the first call turned it into pixels.
  window.frame = {30, 6, 60, 12};
  drawWindow(t.screen, window, files);  // over the first window: must not overwrite the capture

  files.restore(t.screen, "scrcoord.rbg", 272, 64);
  for (int y = 64; y <= 104; ++y) {
    // An ASSERT stops at the first wrong pixel; the area has 249 * 41 = 10209 of them.
    for (int x = 272; x <= 520; ++x) ASSERT_EQ(t.screen.pixel(x, y), 3) << x << "," << y;
  }
}

TEST_F(WindowTest, SpinnerChangesGlyphEvery250CallsAndRestartsAfter1750) {
  const std::pair<int, unsigned char> glyphAfter[] = {{2, 179}, {250, 179}, {251, 47},   {501, 196},
                                                      {751, 92}, {1001, 179}, {1751, 92}};
  // The count runs on across the table, so its entries must be in ascending order.
  int calls = 0;
  for (auto [n, glyph] : glyphAfter) {
    while (calls < n) {
      busySpinner(t.screen, window);
      ++calls;
    }
    EXPECT_EQ(t.screen.textGrid().cell(1, 1).ch, glyph) << "after " << n << " calls";
  }
  busySpinner(t.screen, window);  // the counter is 1751 here: back to 1, then 2
  EXPECT_EQ(window.spinnerCounter, 2);
  EXPECT_EQ(t.screen.textForeground(), 15);
  EXPECT_EQ(t.screen.textBackground(), 8);
}

TEST(DelaySeconds, WaitsTheRequestedTimeAcrossMidnight) {
  // Two seconds from 86399 is 86401, a time of day that a clock restarting at midnight never
  // reaches. The upper bound below catches a delay that waits too long.
  testing::TestScreen t("", 86399.0);  // one second before midnight
  const auto before = t.backend.virtualMillis();
  delaySeconds(t.screen, 2.0f);
  const auto waited = t.backend.virtualMillis() - before;
  EXPECT_GE(waited, 2000);
  EXPECT_LT(waited, 2100);
}

}  // namespace
}  // namespace noctavel
