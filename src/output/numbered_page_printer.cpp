#include "output/numbered_page_printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/errors.h"
#include "common/file_replace.h"
#include "output/file_printer.h"

namespace noctavel {

namespace {

// Far more pages than anyone keeps; beyond it the folder counts as full.
constexpr int kLastNumber = 99999;

// The name the new files beside the pages are made for (NAME.new<PID>-<N>).
constexpr const char* kNewFileName = "page.pdf";

[[noreturn]] void fault(int code, const std::filesystem::path& where, const char* what, int error) {
  throw RuntimeError(code, where.string() + " " + what + ": " + std::strerror(error));
}

bool nameIsFree(const std::filesystem::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace

std::string numberedPageName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%03d.pdf", number);
  return name;
}

std::string nextFreePageName(const std::filesystem::path& folder) {
  for (int number = 1; number <= kLastNumber; ++number) {
    if (nameIsFree(folder / numberedPageName(number))) return numberedPageName(number);
  }
  return numberedPageName(kLastNumber + 1);
}

NumberedPagePrinter::NumberedPagePrinter(std::filesystem::path folder) : folder_(std::move(folder)) {}

NumberedPagePrinter::~NumberedPagePrinter() { close(); }

PrintDestination NumberedPagePrinter::destination() {
  return {PrintDestination::Kind::File, nextFreePageName(folder_)};
}

void NumberedPagePrinter::write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) {
  if (failed_) throw *failed_;
  try {
    if (fd_ < 0) {
      std::filesystem::path made;
      const int fd = createFileBeside(folder_ / kNewFileName, made, 0644);
      if (fd < 0) fault(ErrorCode::kDeviceUnavailable, folder_, "cannot take a page", errno);
      fd_ = fd;
      made_ = std::move(made);
    }
    writeToPrinter(fd_, bytes, patience, folder_.string());
  } catch (const RuntimeError& error) {
    // The page is lost: the rest of this print fails the same way.
    close();
    failed_ = error;
    throw;
  }
}

void NumberedPagePrinter::finish(PrinterPatience&) {
  if (failed_) {
    const RuntimeError failed = *failed_;
    close();
    throw failed;
  }
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  // The page reaches the disk before it has a name.
  if (const int error = syncAndClose(fd)) {
    close();
    fault(error == ENOSPC ? ErrorCode::kOutOfPaper : ErrorCode::kDeviceFault, folder_, "did not take the page", error);
  }
  for (int number = 1; number <= kLastNumber; ++number) {
    const std::filesystem::path page = folder_ / numberedPageName(number);
    if (::link(made_.c_str(), page.c_str()) == 0) {
      ::unlink(made_.c_str());
      made_.clear();
      lastPage_ = page;
      return;
    }
    if (errno != EEXIST) {
      const int linkError = errno;
      close();
      fault(ErrorCode::kDeviceFault, folder_, "did not take the page", linkError);
    }
  }
  close();
  fault(ErrorCode::kOutOfPaper, folder_, "has no free page number", ENOSPC);
}

void NumberedPagePrinter::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!made_.empty()) ::unlink(made_.c_str());
  made_.clear();
  failed_.reset();
}

}  // namespace noctavel
