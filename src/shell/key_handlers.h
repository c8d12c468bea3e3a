#pragma once
// The key traps the shell installs.

#include <functional>

#include "shell/program.h"

namespace noctavel {

// Trap numbers of the four Esc definitions (no lock, Caps Lock, Caps and Num
// Lock, Num Lock), so Esc is caught in every lock state.
inline constexpr int kTrapEscPlain = 15;
inline constexpr int kTrapEscCaps = 16;
inline constexpr int kTrapEscCapsNum = 17;
inline constexpr int kTrapEscNum = 18;
inline constexpr int kEscTraps[] = {kTrapEscPlain, kTrapEscCaps, kTrapEscCapsNum, kTrapEscNum};

void installEscTraps(Program& program);
// What Esc does from now on, in every lock state.
void bindEscTraps(KeyTraps& traps, const std::function<void()>& handler);
// Esc: close all files, clear the screen and abandon the running activity for
// the chart-centre step.
[[noreturn]] void escHandler(Program& program);
// The exit path: close every file, release the traps, delete the program's
// temporary files and end the program.
[[noreturn]] void exitProgram(Program& program);

}  // namespace noctavel
