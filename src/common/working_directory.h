#pragma once
// The working directory of a run: data files, set-up files and temporary
// files. File names are matched without regard to letter case, and names
// typed by the user never reach outside the directory.

#include <filesystem>
#include <optional>
#include <string_view>

namespace noctavel {

class WorkingDirectory {
public:
  explicit WorkingDirectory(std::filesystem::path directory) : directory_(std::move(directory)) {}

  const std::filesystem::path& path() const { return directory_; }

  // The existing file of that name (exact spelling first, then any letter
  // case), or nullopt. Names with a directory part are never looked up.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  // Like find, but a missing file raises the file-not-found error.
  std::filesystem::path require(std::string_view name) const;
  // Where a file of that name is (or would be) created; a name with a
  // directory part raises the path/file access error.
  std::filesystem::path fileFor(std::string_view name) const;

  static bool isPlainName(std::string_view name);

private:
  std::filesystem::path directory_;
};

}  // namespace noctavel
