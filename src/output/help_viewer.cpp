#include "output/help_viewer.h"

#include <string>

#include "output/help_pages.h"
#include "output/help_text.h"
#include "screen/window.h"

namespace noctavel {

namespace {

constexpr int kHelpSlot = 7;
constexpr int kFirstTextRow = 12;
constexpr int kPageLines = 10;
constexpr int kTextColumn = 18;

void drawHelpWindow(const ScreenWindows& windows) {
  Screen& screen = windows.screen;
  WindowState& window = windows.window;
  window.shadowFlag = 0;
  screen.mouseHide();
  window.frame = {15, 8, 65, 24};
  screen.setTextColour(14, 1);
  selectCaptureSlot(window, kHelpSlot);
  drawWindow(screen, window, windows.saveUnder);
  screen.printAt(10, 34, "Noctavel Help");
  screen.printAt(23, 18, "Press <F7> to exit, any other key to continue");
}

void printPage(Screen& screen, const HelpText& text, int start) {
  for (int i = 0; i < kPageLines; ++i) screen.printAt(kFirstTextRow + i, kTextColumn, text.line(start + i));
}

// Lines are printed unpadded, so without this a shorter line would leave the tail of the old one
// standing.
void clearPage(Screen& screen) {
  const std::string blanks(HelpText::kLineWidth, ' ');
  for (int i = 0; i < kPageLines; ++i) screen.printAt(kFirstTextRow + i, kTextColumn, blanks);
}

std::string nextKey(Screen& screen) {
  // An empty string means no key yet.
  std::string key;
  while (key.empty()) key = screen.pollKey();
  return key;
}

}  // namespace

void showHelp(const ScreenWindows& windows, const WorkingDirectory& directory, const PointerState& lastPointer) {
  Screen& screen = windows.screen;
  const HelpText text = HelpText::fromFile(directory.require("Help.txt"));
  drawHelpWindow(windows);

  // Read into a copy: a button held now must not reach the main loop's click
  // dispatch after the window closes. Without a mouse the last position stands.
  PointerState pointer = lastPointer;
  screen.mousePoll(pointer);
  int start = helpStartLine(pointer.x, pointer.y, text.lineCount());
  while (true) {
    printPage(screen, text, start);
    const std::optional<int> next = nextHelpPageStart(start, nextKey(screen));
    if (!next) break;
    clearPage(screen);
    start = *next;
  }

  const WindowFrame& corner = windows.window.frame;
  windows.saveUnder.restore(screen, kSaveUnderFiles[kHelpSlot], corner.left, corner.top);
  screen.mouseReset();
  screen.mouseShow();
  screen.setTextColour(14, 1);
}

}  // namespace noctavel
