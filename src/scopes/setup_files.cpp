/*
 * Judges a typed name together with the extension it will get, and scans a directory for files
 * with that extension. A directory error ends the scan without an exception, and the names found
 * so far are returned.
 */
#include "scopes/setup_files.h"

#include <algorithm>
#include <system_error>

#include "common/text_case.h"
#include "common/working_directory.h"

namespace noctavel {

bool isAcceptableSetupName(std::string_view name) {
  // The dot has to be looked for before the extension adds one of its own.
  if (name.find_first_of("./\\") != std::string_view::npos) return false;
  return WorkingDirectory::isPlainName(std::string(name) + std::string(kSetupExtension));
}

std::vector<std::string> setupFileNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Keeps the subtraction below from wrapping around for names shorter than the extension.
    if (name.size() < kSetupExtension.size()) continue;
    const std::string_view extension = std::string_view(name).substr(name.size() - kSetupExtension.size());
    std::error_code typeError;
    if (equalIgnoringCase(extension, kSetupExtension) && it->is_regular_file(typeError)) names.push_back(name);
  }
  // Plain byte order, so "B.SAV" comes before "a.sav".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace noctavel
