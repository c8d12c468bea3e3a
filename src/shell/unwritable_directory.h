#pragma once
// A working directory the program cannot write to (read-only, full): said
// once in the information box; captures are then kept in memory and set-ups
// go unsaved, and the program goes on.

#include "common/file_replace.h"
#include "shell/program.h"

namespace noctavel {

// Says it, the first time a save or a capture could not be written; the
// main loop asks on every pass, once the chart is drawn.
void sayOnceIfCannotWrite(Program& program);

// Runs a step that ends in saving a file of the program's own; a save that
// cannot be written is noted (to be said) and the step counts as done.
template <typename Step>
void savingIfWritable(Program& program, Step&& step) {
  try {
    step();
  } catch (const FileWriteError&) {
    program.shell.cannotWrite = true;
  }
}

}  // namespace noctavel
