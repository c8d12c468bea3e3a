#pragma once
// The window backend lives in a module of its own, the program's only user
// of SDL2, loaded when a window is opened; a headless run never loads it (nor
// SDL2 and the window-system libraries behind it). This is the one entry
// point the module exports and the loader calls.

#include <string>

#include "screen/backend.h"
#include "screen/window_options.h"

namespace noctavel {

// The module's file name, and the entry point's symbol name in it.
inline constexpr const char* kWindowModuleFile = "noctavel-window.so";
inline constexpr const char* kWindowModuleEntry = "noctavelOpenWindowBackend";

// Opens the window, or leaves the reason in `problem` and returns null (no
// exception crosses the module's edge). The caller owns the result and
// deletes it through its virtual destructor.
using OpenWindowBackendFunction = ScreenBackend* (*)(const WindowOptions& options, std::string& problem);

}  // namespace noctavel
