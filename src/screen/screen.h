#pragma once
// The Screen: every drawing and input operation of the program goes through
// it. Pixels, the text grid, the palette, keys with their traps, the mouse
// and the clock; the backend (window or headless) supplies input and time.

#include <functional>
#include <string>
#include <string_view>

#include "screen/backend.h"
#include "screen/drawn_circles.h"
#include "screen/framebuffer.h"
#include "screen/key_traps.h"
#include "screen/palette.h"
#include "screen/text_grid.h"

namespace noctavel {

enum class LineShape { Line, Box, FilledBox };
enum class MouseAxis { Horizontal, Vertical };

class Screen {
public:
  explicit Screen(ScreenBackend& backend);
  // The backend holds on to this object.
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Pixels.
  void setPixel(int x, int y, int colour);
  int pixel(int x, int y) const { return frame_.pixel(x, y); }
  void drawLine(int x1, int y1, int x2, int y2, int colour, LineShape shape = LineShape::Line);
  void drawCircle(int x, int y, double radius, int colour);
  // The circle filled (Framebuffer::fillDisc), kept as a circle for the
  // printed page as drawCircle's are.
  void drawDisc(int x, int y, double radius, int colour);
  void floodFill(int x, int y, int fill, int border);
  void fillDisc(int x, int y, double radius, int colour);  // Framebuffer::fillDisc
  ImageBlock getImage(int x1, int y1, int x2, int y2) const { return frame_.getImage(x1, y1, x2, y2); }
  void putImage(int x, int y, const ImageBlock& block, PutMode mode);
  void fillScreen(int colour);
  // How many times the whole screen was filled: a drawing that noted it
  // knows whether the screen was wiped since.
  std::uint64_t fillCount() const { return fills_; }

  // Text.
  void setTextRows(int rows);
  int textRows() const { return grid_.rows(); }
  void setTextColour(int foreground, int background);
  int textForeground() const { return foreground_; }
  int textBackground() const { return background_; }
  void printAt(int row, int column, std::string_view text);
  void printAtCursor(std::string_view text, bool stayOnLine = false);
  void setPlainTextColour(int colour) { plainColour_ = colour & 15; }
  void setCursor(int row, int column);
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  TextGrid& textGrid() { return grid_; }
  const TextGrid& textGrid() const { return grid_; }

  // Palette.
  void setPaletteEntry(int index, int red, int green, int blue);
  const Palette& palette() const { return palette_; }

  // Keys.
  std::string pollKey();
  std::string waitKey();
  KeyTraps& keyTraps() { return traps_; }
  // A poll point inside drawing, walks and searches: trapped keys are taken
  // and their handlers run; the window is kept alive. Never waits.
  void pollPoint();
  // The poll points passed so far: what a drawing polled is the difference.
  std::uint64_t pollPoints() const { return pollPoints_; }

  // Mouse: every operation does nothing when no pointing device is present.
  bool mousePresent();
  void mouseReset();
  void mouseShow();
  void mouseHide();
  // Fills state with the pointer; leaves it as it was without a mouse.
  void mousePoll(PointerState& state);
  void mouseSetPosition(int x, int y);
  void mouseSetRange(MouseAxis axis, int min, int max);

  // Clock.
  double secondsSinceMidnight() { return backend_.secondsSinceMidnight(); }
  // A timed pause; false when the backend cut it short for a waiting Esc.
  bool sleep(double seconds);

  // Runs when the user closes the window (the program's exit path).
  void onCloseRequest(std::function<void()> handler) { closeHandler_ = std::move(handler); }
  // Work done each time the program counts as idle, before the backend waits
  // for input; it must take far less than a frame.
  void onIdle(std::function<void()> work) { idleWork_ = std::move(work); }

  const Framebuffer& framebuffer() const { return frame_; }
  const DrawnCircles& drawnCircles() const { return circles_; }

private:
  void serviceBackend();
  void noteInput(bool found);
  std::optional<KeyEvent> takeKey(PollKind kind);

  ScreenBackend& backend_;
  Framebuffer frame_;
  DrawnCircles circles_;
  TextGrid grid_;
  Palette palette_ = kVgaPalette;
  KeyTraps traps_;
  // Whether a key goes to an enabled trap, made once: poll points ask the
  // backend with it thousands of times a drawing.
  std::function<bool(const KeyEvent&)> goesToTrap_;
  int foreground_ = 15, background_ = 0, plainColour_ = 15;
  int cursorRow_ = 1, cursorColumn_ = 1;

  bool mouseTested_ = false, mousePresent_ = false;
  int rangeMinX_ = 0, rangeMaxX_ = Framebuffer::kWidth - 1;
  int rangeMinY_ = 0, rangeMaxY_ = Framebuffer::kHeight - 1;

  int emptyPolls_ = 0;
  std::uint64_t pollPoints_ = 0;
  std::uint64_t fills_ = 0;
  std::uint64_t generationAtLastPoll_ = 0;
  std::function<void()> closeHandler_;
  std::function<void()> idleWork_;
};

}  // namespace noctavel
