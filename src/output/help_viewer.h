#pragma once
// The help window of the "?" key: ten lines of "Help.txt" a page, opened at
// the section for the screen region under the pointer, closed with F7.

#include "shell/program.h"

namespace noctavel {

// Reads "Help.txt" (missing: the file-not-found error, before anything is
// drawn), shows it in SaveUnder slot 7 and puts the screen back on F7.
void showHelp(Program& program);

}  // namespace noctavel
