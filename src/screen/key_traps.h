#pragma once
// Trapped keys: a key whose trap is enabled never reaches pollKey or waitKey;
// its handler runs at the next poll point. A press while the trap is suspended
// is remembered and handled once the trap is enabled again.

#include <array>
#include <functional>
#include <string>

#include "screen/backend.h"

namespace noctavel {

// Trap numbers: function keys F1 to F10 are traps 1 to 10 and always defined;
// 15 to 25 are user-defined keys (the program defines Esc there).
inline constexpr int kTrapF1 = 1;
inline constexpr int kTrapF2 = 2;
inline constexpr int kTrapF8 = 8;
inline constexpr int kFirstUserTrap = 15;
inline constexpr int kLastUserTrap = 25;

enum class LockState { None, CapsLock, CapsAndNumLock, NumLock };

class KeyTraps {
public:
  KeyTraps();

  // Defines user trap n (15..25) as key (pollKey text) in one lock state.
  void define(int trap, const std::string& key, LockState locks);
  void bind(int trap, std::function<void()> handler);
  void enable(int trap);
  void disable(int trap);
  void suspend(int trap);

  // The trap an arriving key goes to, or 0 when it is ordinary input.
  int trapFor(const KeyEvent& event) const;
  // Routes a key press: returns true when a trap took it.
  bool take(const KeyEvent& event);
  // Runs the handlers whose presses are due; called at poll points.
  // Inline: every poll point asks, and almost never finds one.
  void runDue() {
    if (anyPressed_) runPressed();
  }

private:
  enum class State { Disabled, Enabled, Suspended };
  struct Trap {
    std::string key;
    bool defined = false;
    bool lockSensitive = false;
    LockState locks = LockState::None;
    State state = State::Disabled;
    bool pressed = false;  // a press waiting for its handler
    bool running = false;
    std::function<void()> handler;
  };
  static bool validTrap(int trap) { return trap >= 1 && trap <= kLastUserTrap; }
  bool matches(const Trap& trap, const KeyEvent& event) const;
  void runPressed();

  std::array<Trap, kLastUserTrap + 1> traps_;
  bool anyPressed_ = false;
};

}  // namespace noctavel
