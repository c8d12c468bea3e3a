#pragma once
// Finds a data file by name without regard to letter case, so that
// "Saonorth.dat" and "GRAPHIC5.GRP" open whatever case the files carry.

#include <filesystem>
#include <optional>
#include <string_view>

namespace noctavel {

// The regular file in `directory` whose name equals `name` ignoring ASCII
// letter case; an exact match wins, otherwise the first in name order.
// Names with a directory part are never looked up (nullopt).
// A name of a file in a directory: not empty, no directory part, not "." or "..".
bool isPlainName(std::string_view name);

std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& directory,
                                                          std::string_view name);

}  // namespace noctavel
