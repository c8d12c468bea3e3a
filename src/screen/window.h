#pragma once
// The window toolkit: framed windows with a drop shadow that save what they
// cover, the busy glyph, timed pauses and the screen clear. Settings live in
// WindowState: a caller sets corners and colours, then calls.

#include <cstdint>

#include "screen/save_under.h"
#include "screen/screen.h"

namespace noctavel {

// Corners of the next window in text columns and rows; drawWindow replaces
// them by the window's pixel rectangle.
struct WindowFrame {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct WindowState {
  WindowFrame frame;
  int rowFactor = 2;        // 2 in the 30-row grid, 1 in the 60-row grid
  int shadowFlag = 0;       // one-shot: the next window gets a shadow
  int windowShadow = 0;     // what dialogs copy into the shadow flag
  int saveUnderSlot = 0;    // 0 = none
  int capturedFlag = 0;     // 1 once the selected slot holds a capture
  int spinnerCounter = 0;   // busySpinner calls
};

// The screen with what its windows share: the window settings and the files
// that keep what each window covers. Dialogs and pages take this trio.
struct ScreenWindows {
  Screen& screen;
  WindowState& window;
  const SaveUnderFiles& saveUnder;
};

void drawWindow(Screen& screen, WindowState& window, const SaveUnderFiles& saveUnder);
// A dialog window: the corners and colours given, the shadow as
// `windowShadow` says.
void drawDialogWindow(Screen& screen, WindowState& window, const SaveUnderFiles& saveUnder, WindowFrame frame,
                      int foreground, int background);
// Selects the slot of a dialog that keeps its own capture: the next window
// captures what it covers.
void selectCaptureSlot(WindowState& window, int slot);
void clearScreen(Screen& screen, int colour);
void busySpinner(Screen& screen, WindowState& window);
// What `calls` calls of busySpinner leave on the screen and in the counter,
// without their polls: for a walk that passes over records it need not read.
void advanceBusySpinner(Screen& screen, WindowState& window, std::int64_t calls);
// Returns after that many seconds of the time-of-day clock, across midnight,
// or earlier when the backend cuts the pause short for a waiting Esc.
void delaySeconds(Screen& screen, float seconds);

}  // namespace noctavel
