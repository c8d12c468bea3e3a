#include "shell/user_directory.h"

#include "common/data_file_lookup.h"
#include "common/text_case.h"

namespace noctavel {

namespace {
constexpr const char* kDefaultSetup = "scopes.sav";
constexpr const char* kCatalogue = "stardata.dbf";
}  // namespace

std::optional<std::filesystem::path> userWorkingDirectory(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory
  // convention says.
  if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "noctavel";
  }
  if (home && std::filesystem::path(home).is_absolute()) {
    return std::filesystem::path(home) / ".local" / "share" / "noctavel";
  }
  return std::nullopt;
}

std::filesystem::path sharedDataDirectory(const std::filesystem::path& installedData,
                                          const std::filesystem::path& buildData) {
  if (findFileIgnoringCase(installedData, kCatalogue)) return installedData.lexically_normal();
  return buildData;
}

namespace {
// Anything of that name in the directory, a link to nothing included.
bool hasEntryNamed(const std::filesystem::path& directory, std::string_view name) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (equalIgnoringCase(it->path().filename().string(), name)) return true;
  }
  return false;
}
}  // namespace

void prepareUserDirectory(const std::filesystem::path& user, const std::filesystem::path& shared) {
  std::filesystem::create_directories(user);
  // The user's own entry stays, even a link that leads nowhere: start-up
  // then reads the shared default, and a save replaces the link.
  if (hasEntryNamed(user, kDefaultSetup)) return;
  const std::optional<std::filesystem::path> source = findFileIgnoringCase(shared, kDefaultSetup);
  // Without a default set-up the start-up check reports the missing file.
  if (!source) return;
  const std::filesystem::path copy = user / kDefaultSetup;
  std::filesystem::copy_file(*source, copy, std::filesystem::copy_options::skip_existing);
  // The shared copy is read-only; the user's copy is the user's to save over.
  std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

}  // namespace noctavel
