// The wide views' read-ahead warmed up while the program idles: a set-up
// whose walks are read ahead is warmed up once, read to its end and
// dropped, with room made in the display list; one that reads nothing ahead
// starts nothing; and a drawing, whether the warm-up is done or still
// running, draws exactly what a drawing without it draws.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "shell/views_warm_up.h"
#include "shell/chart_parts.h"
#include "shell/main_loop.h"
#include "support/real_data_program.h"

namespace noctavel {
namespace {

// The program on a screen whose script waits long enough for every idle
// turn a test takes.
struct Sky : testing::RealDataProgram {
  Sky() : RealDataProgram("wait 1000\nkey x\n") { readyForViews(); }
};

// Idle turns of the program (each one's polls find no input) until the
// warm-up is read and dropped, or `turns` of them have passed.
void idleUntilWarm(Sky& sky, int turns) {
  for (int i = 0; i < turns && !sky.program.viewsWarm; ++i) {
    for (int poll = 0; poll < 4; ++poll) sky.screen.screen.pollKey();
    if (sky.program.viewsWarmUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Both views as a right click draws them.
std::string drawViews(Sky& sky) {
  sky.program.chartDisplay = {};
  drawTelescopeViewsOf(sky.program, rightClickDrawsPolarViews(sky.program));
  return sky.drawnState();
}

TEST(ViewsWarmUp, AWideSetUpIsWarmedUpOnceAndDrawsAsWithout) {
  struct Case {
    const char* name;
    double ra;
    float dec;
    bool polarChart;
  };
  // The stereographic views by right ascension, and the polar views of a
  // polar chart near the pole.
  for (const Case c : {Case{"M42", 5.58814, -5.3911f, false}, Case{"NGC 188", 0.7909806, 85.269639f, true}}) {
    Sky warmed, plain;
    for (Sky* sky : {&warmed, &plain}) {
      sky->aimViews(c.ra, c.dec, "60", 12.0f);
      if (c.polarChart) sky->program.shell.scopeViewSelector = 1.0f;
    }
    ASSERT_EQ(rightClickDrawsPolarViews(warmed.program), c.polarChart);
    warmUpViewsWhenIdle(warmed.program);
    idleUntilWarm(warmed, 1);
    ASSERT_NE(warmed.program.viewsWarmUp, nullptr) << c.name << ": the first idle turn starts the warm-up";
    idleUntilWarm(warmed, 20000);
    ASSERT_TRUE(warmed.program.viewsWarm) << c.name;
    EXPECT_EQ(warmed.program.viewsWarmUp, nullptr) << c.name;
    // Room for the finder's stars, which a 60-degree view to 12 numbers in
    // the tens of thousands.
    EXPECT_GT(warmed.program.chartDisplay.starsOf(ChartArea::Finder).capacity(), 20000u) << c.name;
    EXPECT_TRUE(warmed.program.chartDisplay.starsOf(ChartArea::Finder).empty()) << c.name;

    // Once warmed up, idle turns start nothing again.
    idleUntilWarm(warmed, 3);
    EXPECT_EQ(warmed.program.viewsWarmUp, nullptr) << c.name;

    EXPECT_TRUE(drawViews(warmed) == drawViews(plain)) << c.name;
  }
}

TEST(ViewsWarmUp, ADrawingStopsAWarmUpUnderWayAndDrawsAsWithout) {
  Sky warmed, plain;
  for (Sky* sky : {&warmed, &plain}) sky->aimViews(12.0, 54.9f, "60", 12.0f);
  warmUpViewsWhenIdle(warmed.program);
  idleUntilWarm(warmed, 1);
  ASSERT_NE(warmed.program.viewsWarmUp, nullptr);
  const std::string drawn = drawViews(warmed);  // at once, the warm-up's walks still reading
  EXPECT_EQ(warmed.program.viewsWarmUp, nullptr);
  EXPECT_TRUE(drawn == drawViews(plain));
  // The set-up drawn is not warmed up after it.
  idleUntilWarm(warmed, 3);
  EXPECT_EQ(warmed.program.viewsWarmUp, nullptr);
  EXPECT_FALSE(warmed.program.viewsWarm);
}

TEST(ViewsWarmUp, ASetUpThatReadsNothingAheadStartsNothing) {
  Sky sky;
  sky.aimViews(5.58814, -5.3911f, "1", 10.0f);
  warmUpViewsWhenIdle(sky.program);
  idleUntilWarm(sky, 3);
  EXPECT_EQ(sky.program.viewsWarmUp, nullptr);
  EXPECT_FALSE(sky.program.viewsWarm);
  EXPECT_TRUE(sky.program.viewsWarmUpTried == sky.program.scopes);
  // Grown wide, it is warmed up.
  sky.aimViews(5.58814, -5.3911f, "60", 12.0f);
  idleUntilWarm(sky, 20000);
  EXPECT_TRUE(sky.program.viewsWarm);
}

}  // namespace
}  // namespace noctavel
