#pragma once
// Writes a file whole or not at all: the bytes go to a temporary file beside
// it, which replaces the file only once it is complete.

#include <filesystem>
#include <string_view>

namespace noctavel::extract {

// Throws std::runtime_error when the file cannot be written; the old file
// (if any) is then left as it was.
void writeFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace noctavel::extract
