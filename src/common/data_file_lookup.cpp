#include "common/data_file_lookup.h"

#include "common/text_case.h"

#include <system_error>

namespace noctavel {

namespace {

}  // namespace

bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& directory,
                                                          std::string_view name) {
  if (!isPlainName(name)) return std::nullopt;
  std::error_code error;
  const std::filesystem::path exact = directory / std::filesystem::path(std::string(name));
  if (std::filesystem::is_regular_file(exact, error)) return exact;

  std::optional<std::filesystem::path> best;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    // Its own error: an entry that is no file (a link to nothing) ends
    // neither the walk nor the search.
    std::error_code typeError;
    if (!equalIgnoringCase(candidate, name) || !it->is_regular_file(typeError)) continue;
    if (!best || candidate < best->filename().string()) best = it->path();
  }
  return best;
}

}  // namespace noctavel
