#pragma once
// The working directory of a run: data files, set-up files and temporary
// files. It may stand on a shared, read-only data directory: a file is looked
// up in the working directory first, then in the shared data, and every file
// the program writes goes to the working directory. File names are matched
// without regard to letter case, and names typed by the user never reach
// outside the directory.

#include <filesystem>
#include <optional>
#include <string_view>

namespace noctavel {

class WorkingDirectory {
public:
  // One directory for everything.
  explicit WorkingDirectory(std::filesystem::path directory) : directory_(std::move(directory)) {}
  // Files are written to `directory`; files not there are read from `shared`.
  WorkingDirectory(std::filesystem::path directory, std::filesystem::path shared)
      : directory_(std::move(directory)), shared_(std::move(shared)) {}

  // The directory files are written to.
  const std::filesystem::path& path() const { return directory_; }
  const std::optional<std::filesystem::path>& shared() const { return shared_; }

  // The existing file of that name (exact spelling first, then any letter
  // case; the working directory before the shared data), or nullopt. Names
  // with a directory part are never looked up.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  // Like find, but a missing file raises the file-not-found error.
  std::filesystem::path require(std::string_view name) const;
  // Where a file of that name is (or would be) written: always in the
  // working directory, never in the shared data. A name with a directory
  // part raises the path/file access error.
  std::filesystem::path fileFor(std::string_view name) const;

  static bool isPlainName(std::string_view name);

private:
  std::filesystem::path directory_;
  std::optional<std::filesystem::path> shared_;
};

}  // namespace noctavel
