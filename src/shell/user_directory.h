#pragma once
// Where a run keeps its files. Without --data the program reads its
// catalogue and pictures from the shared data (installed beside the program,
// or the build's data directory) and writes set-ups, temporary screen files
// and printer output to a working directory of the user's own, so that
// neither an install tree nor a build folder holds anything the user made.

#include <filesystem>
#include <optional>

#include "common/working_directory.h"

namespace noctavel {

// $XDG_DATA_HOME/noctavel when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/noctavel; nullopt when neither is usable. Either
// argument may be null (not set).
std::optional<std::filesystem::path> userWorkingDirectory(const char* xdgDataHome, const char* home);

// The installed data folder (`installedData`) when it holds the catalogue,
// else the data directory of the build.
std::filesystem::path sharedDataDirectory(const std::filesystem::path& installedData,
                                          const std::filesystem::path& buildData);

// Creates the user's working directory on first use and gives it the default
// telescope set-up "scopes.sav" from the shared data when it has none; a
// set-up already there (even a link to nothing) is never replaced. Throws std::filesystem_error when
// the directory cannot be made or the file not copied.
void prepareUserDirectory(const std::filesystem::path& user, const std::filesystem::path& shared);

}  // namespace noctavel
