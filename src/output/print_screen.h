#pragma once
// F1: prints the whole screen on the printer as a black-and-white bit image
// after a Yes/No box.

#include "shell/program.h"

namespace noctavel {

// Asks in a small box; "Y" or "y" prints the screen as it stood before the
// box, any other key prints nothing. A printer fault goes to the error trap:
// any key goes on with the next step, Esc abandons the print. Ends with the
// pointer shown, text background 1 and the F1 trap enabled.
void printScreen(Program& program);

}  // namespace noctavel
