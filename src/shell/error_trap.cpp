#include "shell/error_trap.h"

#include <utility>

#include "common/errors.h"
#include "common/number_text.h"
#include "shell/key_handlers.h"

namespace noctavel {

void ErrorTrap::setEscTraps(bool enabled) {
  if (enabled) {
    // Defined and bound again as well: an error during start-up comes before
    // start-up installs them, and the program goes on from it all the same.
    installEscTraps(program_);
    return;
  }
  for (int trap : kEscTraps) program_.screen.keyTraps().disable(trap);
}

void ErrorTrap::openReportWindow(int left, int top, int right, int bottom) {
  Screen& screen = program_.screen;
  screen.setTextColour(14, 1);
  program_.window.frame = {left, top, right, bottom};
  program_.window.windowShadow = 1;
  drawWindow(screen, program_.window, program_.saveUnder);
}

void ErrorTrap::handle(int code) {
  setEscTraps(false);
  // A start-up step names the file its error is about; one report names it.
  const std::string file = std::exchange(program_.shell.errorFile, {});
  if (code == ErrorCode::kOutOfMemory) outOfMemory();
  if (code == ErrorCode::kFileNotFound) fileNotFound(file);
  if (code == ErrorCode::kReplot) {
    replot();
    return;
  }
  if (isPrinterFault(code)) {
    // A printer fault outside printing cannot resume anything: report it and
    // go on at the chart as the answer to the window allows.
    onPrinterFault(code);
    return;
  }
  unexpected(code, file);
}

void ErrorTrap::outOfMemory() {
  Screen& screen = program_.screen;
  screen.setTextRows(30);
  clearScreen(screen, 3);
  program_.window.shadowFlag = 1;
  openReportWindow(15, 15, 63, 32);
  screen.printAt(9, 32, "Out of Memory ");
  screen.printAt(11, 20, "Please reduce the number of TSR's running");
  screen.printAt(12, 27, "You must have at least 550K");
  screen.printAt(13, 27, "of free RAM to run Noctavel");
  screen.printAt(15, 17, "Press any key to exit...");
  screen.waitKey();
  throw ProgramExit{1};
}

void ErrorTrap::fileNotFound(const std::string& file) {
  Screen& screen = program_.screen;
  clearScreen(screen, 3);
  openReportWindow(15, 6, 62, 16);
  screen.printAt(10, 17, "ERROR... File not found");
  screen.printAt(11, 17, "A file essential to Noctavel is missing");
  screen.printAt(12, 17, "Please check that all files are present");
  screen.printAt(13, 17, "Re-install Noctavel if necessary");
  if (!file.empty()) screen.printAt(14, 17, "The file " + file);
  delaySeconds(screen, 5.0f);
  throw ProgramExit{1};
}

void ErrorTrap::replot() {
  Screen& screen = program_.screen;
  program_.closeAllFiles();
  screen.mouseHide();
  clearScreen(screen, 3);
  screen.mouseReset();
  program_.requests.plotWithoutPrompt = 1;
  setEscTraps(true);
}

void ErrorTrap::unexpected(int code, const std::string& file) {
  Screen& screen = program_.screen;
  clearScreen(screen, 3);
  openReportWindow(15, 6, 62, 16);
  screen.printAt(10, 17, "Error " + numberText(code) + " detected");
  screen.printAt(11, 17, "Please note the number and report it");
  if (!file.empty()) screen.printAt(12, 17, "In the file " + file);
  screen.printAt(13, 17, "Press any key to continue...");
  program_.shell.unexpectedErrorCount += 1;
  if (program_.shell.unexpectedErrorCount > 3) {
    screen.printAt(13, 17, "Program aborted...          ");
    throw ProgramExit{1};
  }
  screen.waitKey();
  setEscTraps(true);
}

PrinterFaultAnswer ErrorTrap::onPrinterFault(int) {
  Screen& screen = program_.screen;
  setEscTraps(false);
  // The report window keeps what it covers itself: a dialog that is open
  // (the centre prompt) keeps its own capture and its window settings.
  const WindowFrame dialogFrame = program_.window.frame;
  const int dialogSlot = program_.window.saveUnderSlot, dialogCaptured = program_.window.capturedFlag;
  program_.window.saveUnderSlot = 0;
  const int cellHeight = 8 * program_.window.rowFactor;
  const int x1 = 15 * 8, y1 = 6 * cellHeight, x2 = 62 * 8, y2 = 17 * cellHeight;
  const ImageBlock covered = screen.getImage(x1, y1, x2, y2);
  const SavedCells coveredText = screen.textGrid().saveCells(x1, y1, x2, y2);
  openReportWindow(15, 6, 62, 17);
  screen.printAt(9, 18, "Printer problem");
  screen.printAt(10, 18, "Please check your printer");
  screen.printAt(12, 18, "Press any key when ready to print...");
  screen.printAt(14, 18, "Press <ESC> to abort printing now");
  screen.setTextColour(11, screen.textBackground());
  const std::string key = screen.waitKey();
  screen.putImage(x1, y1, covered, PutMode::Replace);
  screen.textGrid().restoreCells(coveredText, x1, y1);
  program_.window.frame = dialogFrame;
  program_.window.saveUnderSlot = dialogSlot;
  program_.window.capturedFlag = dialogCaptured;
  // Enabled again with the handler they had: during a print job Esc gives up
  // the print, not the activity.
  for (int trap : kEscTraps) screen.keyTraps().enable(trap);
  return key == "\x1b" ? PrinterFaultAnswer::Abandon : PrinterFaultAnswer::Resume;
}

}  // namespace noctavel
