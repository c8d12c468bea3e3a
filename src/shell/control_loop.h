#pragma once
// The one control loop of the program: start-up, then the chart-centre step
// and the main loop, again and again. Activities that are abandoned (Esc, the
// replot signal, the error trap) unwind to here as exceptions, so repeated
// re-centring never grows the stack.

#include "shell/program.h"

namespace noctavel {

// Runs the program until it ends; returns its exit status.
int runProgram(Program& program);

// The chart-centre step: asks for a centre unless plotWithoutPrompt is set,
// then draws the chart. chartOnScreen says whether a chart stands behind the
// prompt, so that a cancelled prompt can simply be closed.
void chartCentreStep(Program& program, bool chartOnScreen);
[[noreturn]] void mainLoop(Program& program);

}  // namespace noctavel
