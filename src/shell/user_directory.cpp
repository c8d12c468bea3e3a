#include "shell/user_directory.h"

#include "common/data_file_lookup.h"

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

void prepareUserDirectory(const std::filesystem::path& user, const std::filesystem::path& shared) {
  std::filesystem::create_directories(user);
  if (findFileIgnoringCase(user, kDefaultSetup)) return;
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
