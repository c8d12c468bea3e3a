#include "common/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/program_directory.h"

namespace noctavel {

namespace {

bool insideBuildTree(const std::filesystem::path& folder) {
  const std::filesystem::path relative = folder.lexically_relative(NOCTAVEL_BUILD_TREE);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void* moduleEntry(std::string_view moduleFile, const char* entry) {
  const std::filesystem::path folder = programDirectory();
  std::filesystem::path file = (folder / NOCTAVEL_MODULE_FROM_BIN / moduleFile).lexically_normal();
  // Test programs run from elsewhere in the build tree; an installed program
  // only ever loads its own modules.
  if (std::error_code error; !std::filesystem::exists(file, error) && insideBuildTree(folder)) {
    file = std::filesystem::path(NOCTAVEL_BUILD_MODULE_DIR) / moduleFile;
  }
  // dlopen counts a second load of the same file as the first; modules are
  // never unloaded, as SDL and cairo keep state and exit handlers of their own.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw std::runtime_error(std::string("cannot load ") + file.string() + ": " + dlerror());
  void* address = dlsym(module, entry);
  if (!address) throw std::runtime_error(file.string() + " has no entry point " + entry);
  return address;
}

}  // namespace noctavel
