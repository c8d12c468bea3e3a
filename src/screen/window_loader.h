#pragma once
// Loads the window module (see window_module.h) and opens the window.

#include <memory>

#include "screen/backend.h"
#include "screen/window_options.h"

namespace noctavel {

// Loads the window module and opens the window. Throws std::runtime_error
// with the reason when the module is missing or the window cannot be opened.
std::unique_ptr<ScreenBackend> openWindowBackend(const WindowOptions& options);

}  // namespace noctavel
