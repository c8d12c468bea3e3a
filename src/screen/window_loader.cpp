#include "screen/window_loader.h"

#include "common/module_loader.h"
#include "screen/window_module.h"

namespace noctavel {

std::unique_ptr<ScreenBackend> openWindowBackend(const WindowOptions& options) {
  auto open = reinterpret_cast<OpenWindowBackendFunction>(moduleEntry(kWindowModuleFile, kWindowModuleEntry));
  return std::unique_ptr<ScreenBackend>(open(options));
}

}  // namespace noctavel
