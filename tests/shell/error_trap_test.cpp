#include "shell/error_trap.h"
#include "output/printer_patience.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "shell/key_handlers.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

using testing::TestProgram;

// Gives the status carried by ProgramExit, or -1 if run returns normally, so a missing exit cannot
// pass for status 1. Other exceptions go through to the test framework.
int exitStatusOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return -1;
}

TEST(ErrorTrap, TheFourthUnexpectedErrorAbortsWithoutWaiting) {
  // One key for each of the first three reports; the fourth finds the script empty and must not
  // need one.
  TestProgram t("key a\nkey b\nkey c\n");
  ErrorTrap trap(t.program);
  for (int i = 1; i <= 3; ++i) {
    trap.handle(ErrorCode::kReadPastEndOfFile);
    EXPECT_EQ(t.screen.textAt(10, 17, 18), "Error  62 detected");
    EXPECT_EQ(t.screen.textAt(13, 17, 28), "Press any key to continue...");
  }
  EXPECT_EQ(exitStatusOf([&] { trap.handle(ErrorCode::kTypeMismatch); }), 1);
  EXPECT_EQ(t.screen.textAt(10, 17, 18), "Error  13 detected");
  // The ten trailing spaces bring the text to 28 characters, the length of the "Press any key"
  // line, so no remainder of that prompt may show.
  EXPECT_EQ(t.screen.textAt(13, 17, 28), "Program aborted...          ");
  EXPECT_EQ(t.screen.screen.pixel(0, 0), 3);
  EXPECT_EQ(t.program.window.windowShadow, 1);
}

TEST(ErrorTrap, ReplotShowsNoMessageAndPlotsWithoutPrompt) {
  TestProgram t;
  installEscTraps(t.program);
  ErrorTrap trap(t.program);
  t.program.requests.plotWithoutPrompt = 0;
  trap.handle(ErrorCode::kReplot);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 1);
  EXPECT_EQ(t.screen.screen.pixel(320, 240), 3);
  EXPECT_EQ(t.screen.textAt(10, 17, 5), "     ");
  EXPECT_EQ(t.program.shell.unexpectedErrorCount, 0.0f);
  EXPECT_NE(t.program.screen.keyTraps().trapFor({"\x1b"}), 0) << "Esc is trapped again";
}

TEST(ErrorTrap, EscIsTrappedAfterAnErrorBeforeTheTrapsWereInstalled) {
  TestProgram t("key x\n");  // the traps of start-up were never installed
  ErrorTrap trap(t.program);
  trap.handle(ErrorCode::kReadPastEndOfFile);
  for (bool caps : {false, true}) {
    for (bool num : {false, true}) {
      EXPECT_NE(t.program.screen.keyTraps().trapFor({"\x1b", caps, num}), 0) << caps << num;
    }
  }
}

TEST(ErrorTrap, FileNotFoundEndsAfterFiveSecondsWithoutAKey) {
  TestProgram t;
  ErrorTrap trap(t.program);
  const auto before = t.screen.backend.virtualMillis();
  EXPECT_EQ(exitStatusOf([&] { trap.handle(ErrorCode::kFileNotFound); }), 1);
  // The wait is measured on the backend's virtual clock, and no key is scripted, so the delay
  // alone has to end it.
  EXPECT_GE(t.screen.backend.virtualMillis() - before, 5000);
  EXPECT_EQ(t.screen.textAt(10, 17, 23), "ERROR... File not found");
  EXPECT_EQ(t.screen.textAt(13, 17, 32), "Re-install Noctavel if necessary");
}

TEST(ErrorTrap, OutOfMemoryWaitsForAKeyThenEnds) {
  TestProgram t("key x\n");
  ErrorTrap trap(t.program);
  t.program.window.rowFactor = 1;
  EXPECT_EQ(exitStatusOf([&] { trap.handle(ErrorCode::kOutOfMemory); }), 1);
  EXPECT_EQ(t.screen.textAt(9, 32, 14), "Out of Memory ");
  EXPECT_EQ(t.screen.textAt(15, 17, 24), "Press any key to exit...");
  EXPECT_EQ(t.screen.screen.pixel(504 - 12, 256 + 14), 0) << "the only window with a shadow";
}

// Each step sends its own number as a single byte, so the bytes received tell exactly which steps
// reached the printer.
class PrinterFault : public ::testing::Test {
protected:
  // Four print steps; the second fails with out of paper.
  void print(TestProgram& t) {
    t.printer().failAtWrite = 2;
    ErrorTrap trap(t.program);
    ScreenPatience patience(t.program.screen);
    PrinterOutput out(*t.program.printer, trap, patience);
    for (std::uint8_t step = 1; step <= 4; ++step) out.send(std::vector<std::uint8_t>{step});
  }
};

TEST_F(PrinterFault, AnyKeyResumesWithTheStepAfterTheFailedOne) {
  TestProgram t("key x\n");
  t.screen.screen.fillScreen(5);
  print(t);
  // The failed step 2 is not sent again: printing goes on with 3 and 4.
  EXPECT_EQ(t.printer().received, (std::vector<std::uint8_t>{1, 3, 4}));
  EXPECT_EQ(t.screen.screen.pixel(200, 100), 5) << "the window is gone, the screen under it back";
}

TEST_F(PrinterFault, EscAbandonsPrinting) {
  TestProgram t("key Esc\n");
  installEscTraps(t.program);
  t.screen.screen.fillScreen(5);
  // Steps 3 and 4 are never sent, because the exception leaves the loop in print. The screen must
  // be restored before it is thrown.
  EXPECT_THROW(print(t), PrintingAbandoned);
  EXPECT_EQ(t.printer().received, (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(t.screen.screen.pixel(200, 100), 5);
  EXPECT_NE(t.program.screen.keyTraps().trapFor({"\x1b"}), 0) << "Esc traps are enabled again";
}

TEST_F(PrinterFault, TheReportLeavesAnOpenDialogsCaptureAlone) {
  // The centre prompt is open (slot 1 holds the chart under it) when F1
  // prints and the printer fails; closing the prompt afterwards must bring
  // back the chart, not the prompt.
  TestProgram t("key x\n");
  Screen& screen = t.screen.screen;
  WindowState& window = t.program.window;
  screen.setTextRows(60);
  window.rowFactor = 1;
  screen.fillScreen(0);
  // Slanted lines in changing colours make nearly every part of the chart distinct, so an image
  // put back in the wrong place or only in part shows up in the comparison.
  for (int x = 0; x < 640; x += 7) screen.drawLine(x, 0, 639 - x, 479, x % 16);
  const ImageBlock chart = screen.getImage(0, 0, 639, 479);
  // The slot is chosen before the dialog is drawn, because drawing saves the screen beneath into
  // the selected slot.
  selectCaptureSlot(window, 1);
  drawDialogWindow(screen, window, t.program.saveUnder, {34, 8, 65, 13}, 0, 2);
  ErrorTrap trap(t.program);
  EXPECT_EQ(trap.onPrinterFault(ErrorCode::kOutOfPaper), PrinterFaultAnswer::Resume);
  // The position is read from window.frame after the report, so the report has to give back the
  // dialog's frame as well as leave slot 1 untouched.
  t.program.saveUnder.restore(screen, kSaveUnderFiles[1], window.frame.left, window.frame.top);
  EXPECT_TRUE(screen.getImage(0, 0, 639, 479).pixels == chart.pixels) << "a ghost of the prompt is left";
}

}  // namespace
}  // namespace noctavel
