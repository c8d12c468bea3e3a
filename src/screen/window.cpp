#include "screen/window.h"

#include <array>
#include <string>

namespace noctavel {

void drawWindow(Screen& screen, WindowState& window, const SaveUnderFiles& saveUnder) {
  WindowFrame& f = window.frame;
  // Scales the corners in place, so they must be set afresh before each call: column 10 and row 9
  // with factor 2 become pixel (80, 144), and a second call would scale those again.
  f.left *= 8;
  f.top *= 8 * window.rowFactor;
  f.right *= 8;
  f.bottom *= 8 * window.rowFactor;
  const int x1 = f.left, y1 = f.top, x2 = f.right, y2 = f.bottom;

  // The capture has to precede the first fill, or it would save the window itself. The flag keeps
  // a redraw from overwriting the saved background.
  if (window.saveUnderSlot != 0 && window.capturedFlag == 0) {
    window.capturedFlag = 1;
    saveUnder.capture(screen, window.saveUnderSlot, x1, y1, x2, y2);
  }
  screen.drawLine(x1, y1, x2, y2, screen.textBackground(), LineShape::FilledBox);
  screen.drawLine(x1 + 3, y1 + 3, x2 - 3, y2 - 3, screen.textForeground(), LineShape::Box);
  screen.drawLine(x1 + 5, y1 + 5, x2 - 5, y2 - 5, screen.textForeground(), LineShape::Box);
  if (window.shadowFlag == 1) {
    window.shadowFlag = 0;
    screen.drawLine(x1 - 12, y1 + 14, x1 - 1, y2 + 14, 0, LineShape::FilledBox);
    screen.drawLine(x1, y2 + 1, x2 - 10, y2 + 14, 0, LineShape::FilledBox);
  }
}

void drawDialogWindow(Screen& screen, WindowState& window, const SaveUnderFiles& saveUnder, WindowFrame frame,
                      int foreground, int background) {
  screen.setTextColour(foreground, background);
  window.frame = frame;
  window.shadowFlag = window.windowShadow;
  drawWindow(screen, window, saveUnder);
}

void selectCaptureSlot(WindowState& window, int slot) {
  window.saveUnderSlot = slot;
  window.capturedFlag = 0;
}

void clearScreen(Screen& screen, int colour) { screen.fillScreen(colour); }

namespace {

// The glyph changes every 250 calls: │ / ─ \ and round again.
constexpr std::array<unsigned char, 8> kGlyphs = {179, 47, 196, 92, 179, 47, 196, 92};

// One call's step of the counter; the glyph it shows, or -1.
int stepSpinner(int& counter) {
  int glyph = -1;
  if (counter == 1 || (counter >= 250 && counter <= 1750 && counter % 250 == 0)) {
    glyph = kGlyphs[static_cast<std::size_t>(counter == 1 ? 0 : counter / 250)];
  } else if (counter > 1750) {
    counter = 1;
  }
  ++counter;
  return glyph;
}

void showGlyph(Screen& screen, int glyph) { screen.printAt(1, 1, std::string(1, static_cast<char>(glyph))); }

}  // namespace

void busySpinner(Screen& screen, WindowState& window) {
  screen.setTextColour(15, 8);
  if (const int glyph = stepSpinner(window.spinnerCounter); glyph >= 0) showGlyph(screen, glyph);
  screen.pollPoint();
}

void advanceBusySpinner(Screen& screen, WindowState& window, std::int64_t calls) {
  if (calls <= 0) return;
  screen.setTextColour(15, 8);
  // Only the last glyph shown stays on the screen.
  int glyph = -1;
  for (std::int64_t i = 0; i < calls; ++i) {
    if (const int shown = stepSpinner(window.spinnerCounter); shown >= 0) glyph = shown;
  }
  if (glyph >= 0) showGlyph(screen, glyph);
}

void delaySeconds(Screen& screen, float seconds) {
  const double t0 = screen.secondsSinceMidnight();
  while (true) {
    double t = screen.secondsSinceMidnight();
    if (t < t0) t += 86400;  // midnight passed
    const double elapsed = t - t0;
    if (elapsed >= seconds) return;
    // An Esc waiting in the window ends the pause: it abandons the activity
    // at the next poll anyway.
    if (!screen.sleep(seconds - elapsed)) return;
  }
}

}  // namespace noctavel
