#include "common/working_directory.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/errors.h"

namespace noctavel {

namespace {
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

bool WorkingDirectory::isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> WorkingDirectory::find(std::string_view name) const {
  if (!isPlainName(name)) return std::nullopt;
  std::error_code error;
  const std::filesystem::path exact = directory_ / std::string(name);
  if (std::filesystem::is_regular_file(exact, error)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
    if (sameIgnoringCase(entry.path().filename().string(), name) && entry.is_regular_file(error)) return entry.path();
  }
  return std::nullopt;
}

std::filesystem::path WorkingDirectory::require(std::string_view name) const {
  if (auto file = find(name)) return *file;
  throw RuntimeError(ErrorCode::kFileNotFound, std::string(name) + " not found in " + directory_.string());
}

std::filesystem::path WorkingDirectory::fileFor(std::string_view name) const {
  if (!isPlainName(name)) {
    throw RuntimeError(ErrorCode::kPathAccessError, "not a file name of the working directory: " + std::string(name));
  }
  if (auto existing = find(name)) return *existing;
  return directory_ / std::string(name);
}

}  // namespace noctavel
