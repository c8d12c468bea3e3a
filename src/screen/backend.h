#pragma once
// What stands behind the Screen: a real window (SDL2) or the headless script
// runner. The Screen asks it for input at every poll point and for the time.

#include <functional>
#include <optional>
#include <string>

namespace noctavel {

class Screen;

// One key press: a one-character text, or code 0 plus the PC scan code for a
// key without a character; with the lock states for the key traps.
struct KeyEvent {
  std::string key;
  bool capsLock = false;
  bool numLock = false;
};

struct PointerState {
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int x = 0;
  int y = 0;
  bool operator==(const PointerState&) const = default;
};

enum class PollKind {
  Key,      // pollKey / waitKey: the program asks for a key
  Pointer,  // mousePoll: the program asks for the pointer
  Trap,     // a poll point inside drawing or a search: only trapped keys matter
};

class ScreenBackend {
public:
  virtual ~ScreenBackend() = default;

  // Called once the Screen exists, so the backend can show or check it.
  virtual void attach(const Screen& screen) = 0;

  // The key to deliver at this poll point, if any. At a Trap poll only a key
  // for which goesToTrap is true may be delivered.
  virtual std::optional<KeyEvent> takeKey(PollKind kind, const std::function<bool(const KeyEvent&)>& goesToTrap) = 0;
  // The pointer as the program sees it at this pointer poll.
  virtual PointerState pollPointer() = 0;
  virtual bool hasPointingDevice() const = 0;
  virtual void setPointerVisible(bool visible) = 0;
  virtual void warpPointer(int x, int y) = 0;

  virtual double secondsSinceMidnight() = 0;
  // A timed pause: returns after about that many seconds, without spinning,
  // and true; or false as soon as an Esc waits to be delivered, when the
  // backend cuts pauses short for it (the window does, the script runner
  // never does).
  virtual bool sleep(double seconds) = 0;
  // The program has polled several times without finding input or drawing.
  virtual void idle() = 0;
  // True once the user asked to close the window.
  virtual bool closeRequested() = 0;
};

}  // namespace noctavel
