/*
 * Checks how key traps divert scripted key presses from the normal key input. A trap is defined
 * for a key and lock state, bound to a handler and then enabled, suspended or left off; polling
 * the screen delivers the keys and runs the handlers. Handlers only count or flag their runs, so
 * each test can compare what was handled with what came through.
 */
#include "screen/key_traps.h"

#include <gtest/gtest.h>

#include "support/test_screen.h"

namespace noctavel {
namespace {

// An empty string means that a poll delivered no key. The limit on polls makes a key that never
// arrives fail the test instead of hanging it.
std::string pollUntilKey(Screen& screen, int polls = 10) {
  for (int i = 0; i < polls; ++i) {
    if (std::string key = screen.pollKey(); !key.empty()) return key;
  }
  return "";
}

TEST(KeyTraps, EnabledTrapTakesItsKeyAndRunsItsHandler) {
  testing::TestScreen t("key Esc\nkey a\n");
  int runs = 0;
  KeyTraps& traps = t.screen.keyTraps();
  traps.define(15, "\x1b", LockState::None);
  traps.bind(15, [&] { ++runs; });
  traps.enable(15);
  EXPECT_EQ(pollUntilKey(t.screen), "a") << "the trapped Esc never reaches pollKey";
  EXPECT_EQ(runs, 1);
}

TEST(KeyTraps, DisabledTrapLetsTheKeyThrough) {
  testing::TestScreen t("key F2\n");
  int runs = 0;
  t.screen.keyTraps().bind(kTrapF2, [&] { ++runs; });
  // The length is given because the key string starts with a zero byte, which would otherwise end
  // it at once.
  EXPECT_EQ(pollUntilKey(t.screen), std::string("\0<", 2));
  EXPECT_EQ(runs, 0);
}

TEST(KeyTraps, SuspendedPressIsHandledOnceTheTrapIsEnabled) {
  testing::TestScreen t("key F8\nkey b\nkey c\n");
  int runs = 0;
  KeyTraps& traps = t.screen.keyTraps();
  traps.bind(kTrapF8, [&] { ++runs; });
  traps.suspend(kTrapF8);
  EXPECT_EQ(pollUntilKey(t.screen), "b");
  EXPECT_EQ(runs, 0) << "suspended: remembered, not handled";
  traps.enable(kTrapF8);
  EXPECT_EQ(pollUntilKey(t.screen), "c");
  EXPECT_EQ(runs, 1);
}

TEST(KeyTraps, LockStatesSelectTheirOwnDefinition) {
  KeyTraps traps;
  traps.define(15, "\x1b", LockState::None);
  traps.define(16, "\x1b", LockState::CapsLock);
  traps.enable(15);
  traps.enable(16);
  // The two flags are Caps Lock and Num Lock, in that order. The lock state must match exactly,
  // and 0 means that no trap applies.
  EXPECT_EQ(traps.trapFor({"\x1b", false, false}), 15);
  EXPECT_EQ(traps.trapFor({"\x1b", true, false}), 16);
  EXPECT_EQ(traps.trapFor({"\x1b", true, true}), 0) << "Caps with Num Lock is not defined here";
}

TEST(KeyTraps, TrappedKeyIsTakenAtAPollPointInsideDrawing) {
  testing::TestScreen t("key Esc\n");
  bool ran = false;
  t.screen.keyTraps().define(15, "\x1b", LockState::None);
  t.screen.keyTraps().bind(15, [&] { ran = true; });
  t.screen.keyTraps().enable(15);
  t.screen.pollPoint();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace noctavel
