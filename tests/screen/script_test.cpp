/*
 * Checks the script language that drives the headless screen, first the parser alone and then
 * whole runs. The parser turns text into commands that carry their line number, which error
 * messages and failed checks report. In a run, commands advance only when the program polls or
 * waits for input, so the order of drawing and polling calls in these tests decides what each
 * check sees.
 */
#include "screen/script.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "screen/headless_backend.h"
#include "support/test_screen.h"

namespace noctavel {
namespace {

TEST(ScriptParser, ReadsEveryCommand) {
  const auto commands = parseScript(
      "# comment\n\nkey F10\ntype ab\nmove 1 2\nclick 3 4 right\nwait 0.5\nshot a.png\ntext a.txt\n"
      "expect 55 72 ╔════╗\nexpect-pixel 5 6 15\n",
      "/base");
  // The comment and the blank line produce no command, while typing ab produces one key command
  // per letter; that is why index 2 below is the b.
  ASSERT_EQ(commands.size(), 10u);
  EXPECT_EQ(std::get<script::Key>(commands[0].action).event.key, std::string("\0D", 2));
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(std::get<script::Key>(commands[2].action).event.key, "b");
  EXPECT_EQ(std::get<script::Click>(commands[4].action).buttons, 2);
  EXPECT_DOUBLE_EQ(std::get<script::Wait>(commands[5].action).seconds, 0.5);
  EXPECT_EQ(std::get<script::Shot>(commands[6].action).file, std::filesystem::path("/base/a.png"));
  // The expected text is already converted from UTF-8 to code page bytes when the script is
  // parsed.
  EXPECT_EQ(std::get<script::ExpectText>(commands[8].action).text, "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(std::get<script::ExpectPixel>(commands[9].action).colour, 15);
}

TEST(ScriptParser, NamesTheLineOfABadCommand) {
  const std::pair<const char*, const char*> bad[] = {
      {"key a\nfly 1 2\n", "script line 2: unknown command 'fly'"},
      {"key Escape\n", "script line 1: unknown key 'Escape'"},
      {"click 640 0\n", "script line 1: x must be a whole number from 0 to 639"},
      {"click 1 2 top\n", "script line 1: button must be left, right or middle, not 'top'"},
      {"wait soon\n", "script line 1: wait needs a number of seconds from 0 to 86400"},
      {"expect 3\n", "script line 1: column must be a whole number from 1 to 80"},
      {"expect-pixel 1 2 16\n", "script line 1: colour must be a whole number from 0 to 15"},
      {"move 1\n", "script line 1: wrong number of arguments"},
  };
  for (auto [text, message] : bad) {
    try {
      parseScript(text, ".");
      // Reached only if the parser accepts the bad text; without it such a case would pass
      // unnoticed.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ScriptError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

TEST(HeadlessRun, ChecksRunWhenTheProgramWaitsAndFailuresAreCounted) {
  testing::TestScreen t("expect 1 1 AB\nkey x\nexpect 1 1 XY\n");
  t.screen.setTextColour(15, 0);
  t.screen.printAt(1, 1, "AB");
  EXPECT_EQ(t.screen.waitKey(), "x");  // the first check ran before the key was taken
  t.screen.printAt(1, 1, "XZ");
  try {
    t.screen.pollKey();  // nothing pending: the check runs, then the used-up script ends the run
    FAIL() << "the run should have ended";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 3);
  }
  EXPECT_EQ(t.backend.failures(), 1);
  EXPECT_EQ(t.report.str(), "script line 3: expected \"XY\" at row 1, column 1, found \"XZ\"\n");
}

TEST(HeadlessRun, ClickHoldsTheButtonForExactlyOnePointerPoll) {
  testing::TestScreen t("click 10 20 right\nexpect-pixel 0 0 0\nkey q\n");
  PointerState pointer;
  // The first poll sees the button down and the second sees it up at the same place. The commands
  // after the click wait for that second poll, which is why q arrives only at the end.
  t.screen.mousePoll(pointer);
  EXPECT_EQ(pointer, (PointerState{2, 10, 20}));
  EXPECT_EQ(t.screen.pollKey(), "") << "the check after the click waits for the release";
  t.screen.mousePoll(pointer);
  EXPECT_EQ(pointer, (PointerState{0, 10, 20}));
  EXPECT_EQ(t.screen.pollKey(), "q");
  EXPECT_EQ(t.backend.failures(), 0);
}

TEST(HeadlessRun, NoMouseMeansPointerCallsChangeNothing) {
  std::ostringstream report;
  HeadlessBackend backend(parseScript("key a\n", "."), false, report);
  Screen screen(backend);
  // The starting values are neither zero nor the position set below, so a call that cleared or
  // moved the pointer would show.
  PointerState pointer{0, 7, 8};
  screen.mouseSetPosition(100, 100);
  screen.mousePoll(pointer);
  EXPECT_EQ(pointer, (PointerState{0, 7, 8}));
  EXPECT_FALSE(screen.mousePresent());
}

TEST(HeadlessRun, WaitHoldsTheNextCommandForVirtualTime) {
  testing::TestScreen t("wait 1.5\nkey z\n");
  const auto start = t.backend.virtualMillis();
  EXPECT_EQ(t.screen.waitKey(), "z");
  // Time is the backend's own virtual clock, so the test checks 1.5 seconds without having to
  // sleep for them. The clock may step past the mark, hence no exact comparison.
  EXPECT_GE(t.backend.virtualMillis() - start, 1500);
}

}  // namespace
}  // namespace noctavel
