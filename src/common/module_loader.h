#pragma once
// The program's optional parts live in modules of their own (the SDL window,
// the cairo page renderer), loaded only by a run that uses them, so that a
// headless run or an export loads no window-system library.

#include <string_view>

namespace noctavel {

// The address of `entry` in the module file `moduleFile`, loaded (once; a
// module stays for the rest of the run) from its folder beside the running
// program (lib/noctavel/ of an installed tree, the same place in the build
// tree) or, for a program inside the build tree (a test), from the build
// tree's module folder.
// Throws std::runtime_error with the loader's reason.
void* moduleEntry(std::string_view moduleFile, const char* entry);

}  // namespace noctavel
