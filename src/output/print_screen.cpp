#include "output/print_screen.h"

#include "output/page_caption.h"
#include "output/print_job.h"
#include "output/printer_channel.h"
#include "output/printer_patience.h"
#include "shell/error_trap.h"
#include "shell/sky_instant.h"

namespace noctavel {

namespace {

constexpr int kCoverLeft = 239, kCoverTop = 199, kCoverRight = 381, kCoverBottom = 281;

// What the box covers: its pixels and the text cells under it.
struct CoveredScreen {
  ImageBlock pixels;
  SavedCells text;
};

CoveredScreen drawConfirmationBox(Program& program) {
  Screen& screen = program.screen;
  CoveredScreen covered{screen.getImage(kCoverLeft, kCoverTop, kCoverRight, kCoverBottom),
                        screen.textGrid().saveCells(kCoverLeft, kCoverTop, kCoverRight, kCoverBottom)};
  screen.drawLine(240, 200, 380, 280, 3, LineShape::FilledBox);
  screen.drawLine(243, 203, 377, 277, 14, LineShape::Box);
  screen.drawLine(242, 202, 378, 278, 14, LineShape::Box);
  screen.setTextColour(14, 3);
  screen.printAt(29, 32, "Print Screen on ");
  screen.printAt(30, 32, program.shell.printerName);
  screen.printAt(31, 35, "printer?");
  screen.printAt(34, 36, "Yes/No");
  return covered;
}

void removeConfirmationBox(Screen& screen, const CoveredScreen& covered) {
  screen.putImage(kCoverLeft, kCoverTop, covered.pixels, PutMode::Replace);
  screen.textGrid().restoreCells(covered.text, kCoverLeft, kCoverTop);
}

void sendScreen(Program& program) {
  // Taken before the first byte goes out, so a printer-fault window drawn
  // meanwhile is not printed.
  const std::vector<std::vector<std::uint8_t>> steps = printJobSteps(
      program.printer->format(), program.screen, pageCaption(program.chart, program.scopes, chartDateOf(program)));
  ErrorTrap trap(program);
  ScreenPatience patience(program.screen);
  EscAbandonsPrinting escGivesUp(program);
  PrinterOutput output(*program.printer, trap, patience);
  try {
    for (const std::vector<std::uint8_t>& step : steps) output.send(step);
    output.finish();
  } catch (const PrintingAbandoned&) {
    // Esc at the printer-fault window or while the printer made us wait:
    // the rest of the job is dropped.
  }
}

}  // namespace

void printScreen(Program& program) {
  Screen& screen = program.screen;
  KeyTraps& traps = screen.keyTraps();
  traps.disable(kTrapF1);  // F1 is an ordinary key while the box is up
  screen.mouseHide();
  const CoveredScreen covered = drawConfirmationBox(program);
  const std::string key = screen.waitKey();
  removeConfirmationBox(screen, covered);
  if (key == "Y" || key == "y") sendScreen(program);
  screen.mouseShow();
  screen.setTextColour(screen.textForeground(), 1);
  traps.enable(kTrapF1);
}

}  // namespace noctavel
