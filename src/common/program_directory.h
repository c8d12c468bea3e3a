#pragma once
// The folder of the running program, from which it finds its installed
// parts (the window module, the shared data) wherever the tree was put.

#include <filesystem>

namespace noctavel {

// Throws std::runtime_error when the system does not tell.
std::filesystem::path programDirectory();

}  // namespace noctavel
