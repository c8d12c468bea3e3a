#pragma once
// The Scopes dialog: the deep-sky magnitude cut-off, then a set-up loaded
// from a file (with a listing of the saved ones) or typed in and optionally
// saved.

#include <string>

#include "common/working_directory.h"
#include "scopes/scope_setup.h"
#include "screen/window.h"

namespace noctavel {

// Changes the set-up and the name of its file (setupName) in place; set-up
// files are read from and saved to the working directory. The caller selects
// the SaveUnder slot (the first window captures into it) and puts the screen
// back from it afterwards, at the corner of windows.window.frame.
void editScopeSetup(const ScreenWindows& windows, ScopeSetup& setup, std::string& setupName,
                    const WorkingDirectory& directory);

}  // namespace noctavel
