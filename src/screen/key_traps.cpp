#include "screen/key_traps.h"

#include <string>

#include "common/errors.h"

namespace noctavel {

namespace {
LockState lockStateOf(const KeyEvent& event) {
  if (event.capsLock && event.numLock) return LockState::CapsAndNumLock;
  if (event.capsLock) return LockState::CapsLock;
  if (event.numLock) return LockState::NumLock;
  return LockState::None;
}

void requireTrap(bool valid, int trap) {
  if (!valid) throw RuntimeError(ErrorCode::kIllegalFunctionCall, "no key trap " + std::to_string(trap));
}
}  // namespace

KeyTraps::KeyTraps() {
  // Function keys are predefined: scan codes 59 (F1) to 68 (F10), any lock state.
  for (int n = 1; n <= 10; ++n) {
    // Code 0 plus the scan code, the form KeyEvent uses; a plain "\0" literal would give an empty
    // string.
    traps_[n].key = std::string(1, '\0') + static_cast<char>(58 + n);
    traps_[n].defined = true;
  }
}

void KeyTraps::define(int trap, const std::string& key, LockState locks) {
  requireTrap(trap >= kFirstUserTrap && trap <= kLastUserTrap, trap);
  Trap& t = traps_[trap];
  t.key = key;
  t.defined = true;
  t.lockSensitive = true;
  t.locks = locks;
}

void KeyTraps::bind(int trap, std::function<void()> handler) {
  requireTrap(validTrap(trap), trap);
  traps_[trap].handler = std::move(handler);
}

void KeyTraps::enable(int trap) {
  requireTrap(validTrap(trap), trap);
  traps_[trap].state = State::Enabled;  // a remembered press becomes due now
}

void KeyTraps::disable(int trap) {
  requireTrap(validTrap(trap), trap);
  traps_[trap].state = State::Disabled;
  // Disabling forgets a recorded press, whereas suspending keeps it for a later enable.
  traps_[trap].pressed = false;
}

void KeyTraps::suspend(int trap) {
  requireTrap(validTrap(trap), trap);
  traps_[trap].state = State::Suspended;
}

bool KeyTraps::matches(const Trap& trap, const KeyEvent& event) const {
  if (!trap.defined || trap.key != event.key) return false;
  return !trap.lockSensitive || trap.locks == lockStateOf(event);
}

int KeyTraps::trapFor(const KeyEvent& event) const {
  for (int n = 1; n <= kLastUserTrap; ++n) {
    // The lowest matching trap number wins.
    if (traps_[n].state != State::Disabled && matches(traps_[n], event)) return n;
  }
  return 0;
}

bool KeyTraps::take(const KeyEvent& event) {
  const int n = trapFor(event);
  if (n == 0) return false;
  traps_[n].pressed = true;
  anyPressed_ = true;
  return true;
}

void KeyTraps::runPressed() {
  for (Trap& t : traps_) {
    if (!t.pressed || t.state != State::Enabled || t.running || !t.handler) continue;
    t.pressed = false;
    // While its handler runs the trap holds further presses back, as a
    // suspended trap does; they are handled after it returns.
    struct RunningGuard {
      bool& flag;
      ~RunningGuard() { flag = false; }
    } guard{t.running};
    t.running = true;
    t.handler();
  }
  anyPressed_ = false;
  for (const Trap& t : traps_) anyPressed_ = anyPressed_ || t.pressed;
}

}  // namespace noctavel
