/*
 * Writes print data to a file, FIFO or device through a non-blocking descriptor. FilePrinter opens
 * its target at the first write, hands the bytes to writeToPrinter and reports a failed close in
 * finish; the destructor closes whatever is left without reporting. A target that is not ready is
 * retried until the caller's PrinterPatience gives up, which becomes a timeout error.
 */
#include "output/file_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "common/errors.h"

namespace noctavel {

namespace {

[[noreturn]] void fault(int code, const std::string& name, const char* what, int error) {
  throw RuntimeError(code, "the printer " + name + " " + what + ": " + std::strerror(error));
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
      // Progress renews the patience, so a stalled reader times out but a long job does not.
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
    fault(error == ENOSPC ? ErrorCode::kOutOfPaper : ErrorCode::kDeviceFault, name, "does not take data", error);
  }
}

FilePrinter::FilePrinter(std::filesystem::path target, PrintFormat format)
    : target_(std::move(target)), format_(format) {
  ignoreBrokenPipes();
}

FilePrinter::~FilePrinter() { close(); }

void FilePrinter::open(PrinterPatience& patience) {
  const int mode = format_ == PrintFormat::EpsonStream ? O_APPEND : O_TRUNC;
  while (true) {
    // With O_NONBLOCK, a FIFO without a reader fails with ENXIO at once instead of blocking here.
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
  if (fd_ < 0) open(patience);
  writeToPrinter(fd_, bytes, patience, target_.string());
}

void FilePrinter::finish(PrinterPatience&) {
  if (fd_ < 0) return;
  const int fd = fd_;
  // Cleared before closing, so that the destructor cannot close the same descriptor again when
  // fault throws.
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) fault(ErrorCode::kDeviceFault, target_.string(), "did not close", errno);
}

void FilePrinter::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace noctavel
