#pragma once
// The Scopes dialog: the deep-sky magnitude cut-off, then a set-up loaded
// from a file (with a listing of the saved ones) or typed in and optionally
// saved.

#include "shell/program.h"

namespace noctavel {

// Changes program.scopes and program.shell.setupName in place. The caller
// selects the SaveUnder slot (the first window captures into it) and puts
// the screen back from it afterwards, at program.window.frame's corner.
void editScopeSetup(Program& program);

}  // namespace noctavel
