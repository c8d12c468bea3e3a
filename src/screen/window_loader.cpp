#include "screen/window_loader.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "common/program_directory.h"
#include "screen/window_module.h"

namespace noctavel {

std::unique_ptr<ScreenBackend> openWindowBackend(const WindowOptions& options) {
  const std::filesystem::path file =
      (programDirectory() / NOCTAVEL_MODULE_FROM_BIN / kWindowModuleFile).lexically_normal();
  // The module stays loaded for the rest of the run: SDL keeps state and
  // exit handlers of its own.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw std::runtime_error(std::string("cannot load the window module: ") + dlerror());
  auto open = reinterpret_cast<OpenWindowBackendFunction>(dlsym(module, kWindowModuleEntry));
  if (!open) throw std::runtime_error(std::string("the window module has no entry point: ") + file.string());
  return std::unique_ptr<ScreenBackend>(open(options));
}

}  // namespace noctavel
