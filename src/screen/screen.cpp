#include "screen/screen.h"

#include <algorithm>
#include <utility>

#include "common/errors.h"

namespace noctavel {

namespace {
// Polls in a row without input or drawing after which the program counts as idle.
constexpr int kIdlePolls = 4;
}  // namespace

Screen::Screen(ScreenBackend& backend)
    : backend_(backend), goesToTrap_([this](const KeyEvent& event) { return traps_.trapFor(event) != 0; }) {
  backend_.attach(*this);
}

void Screen::setPixel(int x, int y, int colour) { frame_.setPixel(x, y, colour); }

void Screen::drawLine(int x1, int y1, int x2, int y2, int colour, LineShape shape) {
  switch (shape) {
    case LineShape::Line:
      frame_.drawLine(x1, y1, x2, y2, colour);
      break;
    case LineShape::Box:
      frame_.drawBox(x1, y1, x2, y2, colour);
      break;
    case LineShape::FilledBox:
      frame_.fillBox(x1, y1, x2, y2, colour);
      grid_.forgetCells(x1, y1, x2, y2, colour);
      break;
  }
}

void Screen::drawCircle(int x, int y, double radius, int colour) {
  frame_.drawCircle(x, y, radius, colour);
  circles_.add(frame_, {x, y, radius, colour & 15});
}

void Screen::drawDisc(int x, int y, double radius, int colour) {
  frame_.fillDisc(x, y, radius, colour);
  circles_.add(frame_, {x, y, radius, colour & 15});
}

void Screen::floodFill(int x, int y, int fill, int border) { frame_.floodFill(x, y, fill, border); }

void Screen::fillDisc(int x, int y, double radius, int colour) { frame_.fillDisc(x, y, radius, colour); }

void Screen::putImage(int x, int y, const ImageBlock& block, PutMode mode) { frame_.putImage(x, y, block, mode); }

void Screen::fillScreen(int colour) {
  ++fills_;
  frame_.clear(colour);
  circles_.clear();
  grid_.forgetCells(0, 0, Framebuffer::kWidth - 1, Framebuffer::kHeight - 1, colour);
}

void Screen::setTextRows(int rows) {
  if (rows != 30 && rows != 60) throw RuntimeError(ErrorCode::kIllegalFunctionCall, "text grid of 30 or 60 rows only");
  grid_.setRows(rows);
  // Going from 60 rows to 30 moves a cursor on row 45 up to row 30. The column stays.
  cursorRow_ = std::min(cursorRow_, rows);
}

void Screen::setTextColour(int foreground, int background) {
  foreground_ = foreground & 15;
  background_ = background & 15;
}

// Wraps to column 1 of the next row after the last column. It neither scrolls nor moves the
// cursor; characters past the bottom row are dropped by drawCell.
void Screen::printAt(int row, int column, std::string_view text) {
  for (char c : text) {
    if (column > TextGrid::kColumns) {
      ++row;
      column = 1;
    }
    grid_.drawCell(frame_, row, column, static_cast<unsigned char>(c), foreground_, background_);
    ++column;
  }
}

// Wrapping waits for the next character: a text that exactly fills the row leaves the column one
// past the edge, so the line end below moves down one row, not two. On the bottom row the cursor
// stays there and later text overprints it, as nothing scrolls.
void Screen::printAtCursor(std::string_view text, bool stayOnLine) {
  for (char c : text) {
    if (cursorColumn_ > TextGrid::kColumns) {
      cursorColumn_ = 1;
      cursorRow_ = std::min(cursorRow_ + 1, grid_.rows());
    }
    grid_.drawCell(frame_, cursorRow_, cursorColumn_, static_cast<unsigned char>(c), plainColour_, 0);
    ++cursorColumn_;
  }
  if (!stayOnLine) {
    cursorColumn_ = 1;
    cursorRow_ = std::min(cursorRow_ + 1, grid_.rows());
  }
}

void Screen::setCursor(int row, int column) {
  if (row < 1 || row > grid_.rows() || column < 1 || column > TextGrid::kColumns) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall,
                       "cursor position " + std::to_string(row) + ", " + std::to_string(column) + " is off the grid");
  }
  cursorRow_ = row;
  cursorColumn_ = column;
}

void Screen::setPaletteEntry(int index, int red, int green, int blue) {
  // Levels are clamped but the index wraps: a level of 300 becomes 255, and index 17 sets entry 1.
  auto level = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  palette_[index & 15] = {level(red), level(green), level(blue)};
}

void Screen::serviceBackend() {
  if (closeHandler_ && backend_.closeRequested()) {
    // Cleared before the call, so a handler that polls again does not enter itself.
    auto handler = std::exchange(closeHandler_, nullptr);  // the exit path runs once
    handler();
  }
}

void Screen::noteInput(bool found) {
  const bool drew = frame_.generation() != generationAtLastPoll_;
  generationAtLastPoll_ = frame_.generation();
  if (found || drew) {
    emptyPolls_ = 0;
    return;
  }
  if (++emptyPolls_ < kIdlePolls) return;
  if (idleWork_) idleWork_();
  backend_.idle();
}

std::optional<KeyEvent> Screen::takeKey(PollKind kind) {
  return backend_.takeKey(kind, goesToTrap_);
}

// Handlers already due run before a new key is fetched. A trapped key counts as input for the idle
// count, but the caller gets an empty string, as if no key had come.
std::string Screen::pollKey() {
  serviceBackend();
  traps_.runDue();
  std::optional<KeyEvent> event = takeKey(PollKind::Key);
  noteInput(event.has_value());
  if (!event) return "";
  if (traps_.take(*event)) {
    traps_.runDue();
    return "";
  }
  return event->key;
}

// Handlers and the close request are still served while this waits, because each round is a full
// pollKey.
std::string Screen::waitKey() {
  while (true) {
    std::string key = pollKey();
    if (!key.empty()) return key;
  }
}

void Screen::pollPoint() {
  ++pollPoints_;
  serviceBackend();
  if (std::optional<KeyEvent> event = takeKey(PollKind::Trap)) traps_.take(*event);
  traps_.runDue();
}

// The backend is asked once, at the first mouse operation; the answer holds from then on.
bool Screen::mousePresent() {
  if (!mouseTested_) {
    mouseTested_ = true;
    mousePresent_ = backend_.hasPointingDevice();
  }
  return mousePresent_;
}

void Screen::mouseReset() {
  if (!mousePresent()) return;
  backend_.setPointerVisible(false);
  rangeMinX_ = 0;
  rangeMaxX_ = Framebuffer::kWidth - 1;
  rangeMinY_ = 0;
  rangeMaxY_ = Framebuffer::kHeight - 1;
}

void Screen::mouseShow() {
  if (mousePresent()) backend_.setPointerVisible(true);
}

void Screen::mouseHide() {
  if (mousePresent()) backend_.setPointerVisible(false);
}

void Screen::mousePoll(PointerState& state) {
  if (!mousePresent()) {
    // Still counted as an empty poll, so a loop that polls only the mouse can go idle without one.
    noteInput(false);
    return;
  }
  serviceBackend();
  PointerState now = backend_.pollPointer();
  now.x = std::clamp(now.x, rangeMinX_, rangeMaxX_);
  now.y = std::clamp(now.y, rangeMinY_, rangeMaxY_);
  // Compared after clamping: movement beyond the range is no input, but a held button is, even
  // when the pointer rests.
  noteInput(now != state || now.buttons != 0);
  state = now;
  traps_.runDue();
}

void Screen::mouseSetPosition(int x, int y) {
  if (mousePresent()) backend_.warpPointer(std::clamp(x, rangeMinX_, rangeMaxX_), std::clamp(y, rangeMinY_, rangeMaxY_));
}

void Screen::mouseSetRange(MouseAxis axis, int min, int max) {
  if (!mousePresent()) return;
  // The limits must be in order, as std::clamp is undefined when the lower one exceeds the upper.
  if (min > max) std::swap(min, max);
  if (axis == MouseAxis::Horizontal) {
    rangeMinX_ = std::clamp(min, 0, Framebuffer::kWidth - 1);
    rangeMaxX_ = std::clamp(max, 0, Framebuffer::kWidth - 1);
  } else {
    rangeMinY_ = std::clamp(min, 0, Framebuffer::kHeight - 1);
    rangeMaxY_ = std::clamp(max, 0, Framebuffer::kHeight - 1);
  }
}

bool Screen::sleep(double seconds) {
  serviceBackend();
  return seconds <= 0 || backend_.sleep(seconds);
}

}  // namespace noctavel
