#pragma once
// Writing the program's own files (screen captures, set-ups, exported pages) safely: the
// content goes to a new file beside the target, which then takes the
// target's name. Whatever stood under that name, a symbolic link included,
// is replaced, never written through.

#include <filesystem>
#include <string_view>

namespace noctavel {

// Replaces `file` by a regular file holding `content`. A failure is a device
// I/O error; the target is then left as it was.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace noctavel
