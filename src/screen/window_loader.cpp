/*
 * Finds the module's entry point by name, calls it, and turns a null result into an exception
 * carrying the reason, so the caller receives a backend it owns.
 */
#include "screen/window_loader.h"

#include <stdexcept>
#include <string>

#include "common/module_loader.h"
#include "screen/window_module.h"

namespace noctavel {

std::unique_ptr<ScreenBackend> openWindowBackend(const WindowOptions& options) {
  auto open = reinterpret_cast<OpenWindowBackendFunction>(moduleEntry(kWindowModuleFile, kWindowModuleEntry));
  std::string problem;
  std::unique_ptr<ScreenBackend> backend(open(options, problem));
  if (!backend) throw std::runtime_error(problem);
  return backend;
}

}  // namespace noctavel
