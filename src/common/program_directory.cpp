/*
 * Resolves Linux's /proc/self/exe link to the running executable and returns its parent folder; a
 * failed read becomes a std::runtime_error.
 */
#include "common/program_directory.h"

#include <stdexcept>
#include <system_error>

namespace noctavel {

std::filesystem::path programDirectory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the program's own folder: " + error.message());
  return self.parent_path();
}

}  // namespace noctavel
