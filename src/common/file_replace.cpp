#include "common/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/errors.h"

namespace noctavel {

namespace {

[[noreturn]] void writeFailed(const std::filesystem::path& file, int error) {
  throw RuntimeError(ErrorCode::kDeviceIoError, "cannot write " + file.string() + ": " + std::strerror(error));
}

// A new file with a name of its own beside `file`, opened for writing.
int createBeside(const std::filesystem::path& file, std::filesystem::path& made) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = file;
    made += ".new" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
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

}  // namespace

void replaceFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::path temporary;
  const int fd = createBeside(file, temporary);
  if (fd < 0) writeFailed(file, errno);
  bool ok = writeAll(fd, content);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // rename() puts the new file in place of whatever has the name, a link
  // included, in one step.
  if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    writeFailed(file, error);
  }
}

}  // namespace noctavel
