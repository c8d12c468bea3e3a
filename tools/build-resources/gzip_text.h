#pragma once
// Whole-file reading of the committed source tables, plain or
// gzip-compressed (a name ending in ".gz").

#include <filesystem>
#include <string>

namespace noctavel::resources {

// Throws std::runtime_error naming the file when it cannot be read or is not
// a whole gzip stream.
std::string readTableText(const std::filesystem::path& file);

}  // namespace noctavel::resources
