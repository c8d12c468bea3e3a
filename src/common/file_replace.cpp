#include "common/file_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "common/errors.h"

namespace noctavel {

namespace {

constexpr std::string_view kNewMark = ".new";

[[noreturn]] void writeFailed(const std::filesystem::path& file, int error) {
  throw FileWriteError(ErrorCode::kDeviceIoError, "cannot write " + file.string() + ": " + std::strerror(error));
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

int createFileBeside(const std::filesystem::path& file, std::filesystem::path& made, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = file;
    made += std::string(kNewMark) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

int syncAndClose(int fd) {
  int error = 0;
  // The data reaches the disk before the name does: a crash right after the
  // rename must not leave an empty or partial file under the old name.
  if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

int commitFileBeside(int fd, const std::filesystem::path& made, const std::filesystem::path& file) {
  int error = syncAndClose(fd);
  // rename() puts the new file in place of whatever has the name, a link
  // included, in one step.
  if (error == 0 && ::rename(made.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(made.c_str());
  return error;
}

void replaceFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::path temporary;
  const int fd = createFileBeside(file, temporary);
  if (fd < 0) writeFailed(file, errno);
  if (!writeAll(fd, content)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    writeFailed(file, error);
  }
  if (const int error = commitFileBeside(fd, temporary, file)) writeFailed(file, error);
}

pid_t replacementWriter(std::string_view name) {
  const std::size_t mark = name.rfind(kNewMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  const std::string_view tail = name.substr(mark + kNewMark.size());
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos || !allDigits(tail.substr(0, dash)) || !allDigits(tail.substr(dash + 1))) {
    return 0;
  }
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(tail.data(), tail.data() + dash, pid);
  if (error != std::errc() || end != tail.data() + dash) return 0;
  return pid;
}

bool processIsGone(pid_t pid) {
  // 0 and negative ids name process groups, not one process.
  if (pid <= 0) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

void removeIfAbandonedReplacement(const std::filesystem::directory_entry& entry, std::string_view name) {
  const std::string file = entry.path().filename().string();
  const pid_t writer = replacementWriter(file);
  if (writer == 0 || writer == ::getpid()) return;
  if (!name.empty() && !(file.starts_with(name) && file.rfind(kNewMark) == name.size())) return;
  std::error_code ignored;
  if (entry.symlink_status(ignored).type() == std::filesystem::file_type::directory) return;
  if (!processIsGone(writer)) return;
  std::filesystem::remove(entry.path(), ignored);
}

void removeAbandonedReplacements(const std::filesystem::path& directory, std::string_view name) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    removeIfAbandonedReplacement(*it, name);
  }
}

}  // namespace noctavel
