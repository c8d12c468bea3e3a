#include "output/file_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>

#include "common/errors.h"
#include "common/file_replace.h"

namespace noctavel {

namespace {

[[noreturn]] void fault(int code, const std::string& name, const char* what, int error) {
  throw RuntimeError(code, "the printer " + name + " " + what + ": " + std::strerror(error));
}

int faultOfWriteError(int error) { return error == ENOSPC ? ErrorCode::kOutOfPaper : ErrorCode::kDeviceFault; }

// The regular file a print replaces through a new file beside it, or nothing
// for a target opened as it is (a device, a FIFO, a folder, one that cannot
// be looked at: the open says why).
std::optional<std::filesystem::path> fileToReplace(const std::filesystem::path& target, PrinterFile kind) {
  if (kind == PrinterFile::Owned) return target;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return std::nullopt;
  } else if (errno != ENOENT) {
    return std::nullopt;
  }
  // A link the user named leads to the file that is printed to.
  std::error_code error;
  if (std::filesystem::is_symlink(target, error)) {
    std::filesystem::path file = std::filesystem::weakly_canonical(target, error);
    if (!error) return file;
  }
  return target;
}

}  // namespace

// Without this, writing to a pipe whose reader has gone would end the whole process; with the
// signal ignored, the write fails with EPIPE and becomes a device fault.
void ignoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

void writeToPrinter(int fd, std::span<const std::uint8_t> bytes, PrinterPatience& patience, const std::string& name) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes = bytes.subspan(static_cast<size_t>(n));
      patience.restart();
      continue;
    }
    const int error = n < 0 ? errno : EAGAIN;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      // A moment of real waiting for the reader, then the job's patience.
      pollfd ready{fd, POLLOUT, 0};
      if (::poll(&ready, 1, kReaderWaitMillis) > 0) continue;
      if (!patience.pause()) fault(ErrorCode::kDeviceTimeout, name, "does not take data", error);
      continue;
    }
    fault(faultOfWriteError(error), name, "does not take data", error);
  }
}

FilePrinter::FilePrinter(std::filesystem::path target, PrintFormat format, PrinterFile kind)
    : target_(std::move(target)), format_(format), kind_(kind) {
  ignoreBrokenPipes();
}

FilePrinter::~FilePrinter() { close(); }

PrintDestination FilePrinter::destination() {
  if (format_ == PrintFormat::EpsonStream) return {};
  return {PrintDestination::Kind::File, target_.filename().string()};
}

void FilePrinter::open(PrinterPatience& patience) {
  const std::optional<std::filesystem::path> file = fileToReplace(target_, kind_);
  if (!file) {
    openDevice(patience);
    return;
  }
  try {
    openBeside(*file, patience);
  } catch (const RuntimeError& error) {
    failBeside(error);
  }
}

void FilePrinter::openBeside(const std::filesystem::path& file, PrinterPatience& patience) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  removeAbandonedReplacements(folder, file.filename().string());
  struct stat old {};
  const bool hadFile = ::lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  std::filesystem::path made;
  const int fd = createFileBeside(file, made, 0644);
  if (fd < 0) fault(ErrorCode::kDeviceUnavailable, target_.string(), "cannot be opened", errno);
  fd_ = fd;
  made_ = std::move(made);
  replaced_ = file;
  if (!hadFile) return;
  ::fchmod(fd_, old.st_mode & 07777);
  if (format_ != PrintFormat::EpsonStream) return;
  // The stream so far, then this print after it.
  const int in = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) fault(ErrorCode::kDeviceFault, target_.string(), "cannot be read", errno);
  std::array<std::uint8_t, 65536> piece;
  while (true) {
    const ssize_t n = ::read(in, piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(in);
      if (n < 0) fault(ErrorCode::kDeviceFault, target_.string(), "cannot be read", error);
      return;
    }
    try {
      writeToPrinter(fd_, std::span(piece.data(), static_cast<std::size_t>(n)), patience, target_.string());
    } catch (...) {
      ::close(in);
      throw;
    }
  }
}

void FilePrinter::failBeside(const RuntimeError& error) {
  close();
  failed_ = error;
  throw error;
}

void FilePrinter::openDevice(PrinterPatience& patience) {
  const int mode = format_ == PrintFormat::EpsonStream ? O_APPEND : O_TRUNC;
  while (true) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | mode, 0644);
    if (fd_ >= 0) return;
    const int error = errno;
    if (error == EINTR) continue;
    // A FIFO without a reader, a device not switched on: wait for it a while.
    if (error == ENXIO || error == EAGAIN) {
      if (!patience.pause()) fault(ErrorCode::kDeviceTimeout, target_.string(), "is not ready", error);
      continue;
    }
    fault(ErrorCode::kDeviceUnavailable, target_.string(), "cannot be opened", error);
  }
}

void FilePrinter::write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) {
  if (failed_) throw *failed_;
  if (fd_ < 0) open(patience);
  if (made_.empty()) {
    writeToPrinter(fd_, bytes, patience, target_.string());
    return;
  }
  try {
    writeToPrinter(fd_, bytes, patience, target_.string());
  } catch (const RuntimeError& error) {
    failBeside(error);
  }
}

void FilePrinter::finish(PrinterPatience&) {
  if (failed_) {
    const RuntimeError failed = *failed_;
    close();
    throw failed;
  }
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (!made_.empty()) {
    const std::filesystem::path made = std::move(made_), replaced = std::move(replaced_);
    made_.clear();
    replaced_.clear();
    if (const int error = commitFileBeside(fd, made, replaced)) {
      fault(faultOfWriteError(error), target_.string(), "did not take the print", error);
    }
    return;
  }
  if (::close(fd) != 0 && errno != EINTR) fault(ErrorCode::kDeviceFault, target_.string(), "did not close", errno);
}

void FilePrinter::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!made_.empty()) ::unlink(made_.c_str());
  made_.clear();
  replaced_.clear();
  failed_.reset();
}

}  // namespace noctavel
