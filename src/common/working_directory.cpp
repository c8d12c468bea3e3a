/*
 * Searches the run's own directory before the optional shared one. require is find with a miss
 * turned into an error, while fileFor looks only in the own directory, because its result is meant
 * for writing.
 */
#include "common/working_directory.h"

#include <string>

#include "common/data_file_lookup.h"
#include "common/errors.h"

namespace noctavel {

bool WorkingDirectory::isPlainName(std::string_view name) { return noctavel::isPlainName(name); }

std::optional<std::filesystem::path> WorkingDirectory::find(std::string_view name) const {
  if (auto own = findFileIgnoringCase(directory_, name)) return own;
  if (shared_) return findFileIgnoringCase(*shared_, name);
  return std::nullopt;
}

std::filesystem::path WorkingDirectory::require(std::string_view name) const {
  if (auto file = find(name)) return *file;
  std::string where = directory_.string();
  if (shared_) where += " or " + shared_->string();
  throw RuntimeError(ErrorCode::kFileNotFound, std::string(name) + " not found in " + where);
}

std::filesystem::path WorkingDirectory::fileFor(std::string_view name) const {
  if (!isPlainName(name)) {
    throw RuntimeError(ErrorCode::kPathAccessError, "not a file name of the working directory: " + std::string(name));
  }
  // An existing file spelled in another letter case is reused, so writing does not create a second
  // one beside it.
  if (auto existing = findFileIgnoringCase(directory_, name)) return *existing;
  return directory_ / std::string(name);
}

}  // namespace noctavel
