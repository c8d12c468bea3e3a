#pragma once
// A printer that is a file or a device: the Epson stream is appended, a page
// file (PDF, PNG) is written anew for each print. Opened without blocking, so
// a device or FIFO that is not ready costs a few seconds (the printer's
// patience), never a hang.

#include <filesystem>
#include <string>

#include "output/printer_channel.h"

namespace noctavel {

class FilePrinter : public PrinterChannel {
public:
  explicit FilePrinter(std::filesystem::path target, PrintFormat format = PrintFormat::EpsonStream);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  PrintFormat format() const override { return format_; }
  void write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) override;
  void finish(PrinterPatience& patience) override;
  void drop() override { close(); }

private:
  void open(PrinterPatience& patience);
  void close();

  std::filesystem::path target_;
  PrintFormat format_;
  int fd_ = -1;
};

// How long one wait for a reader to take bytes lasts before the job's
// patience is asked.
inline constexpr int kReaderWaitMillis = 10;

// Writes all bytes to a non-blocking descriptor, pausing while it takes
// none; a write error is the printer fault it stands for (no room: out of
// paper), bytes not taken within the printer's patience a device timeout.
void writeToPrinter(int fd, std::span<const std::uint8_t> bytes, PrinterPatience& patience, const std::string& name);

// Writing to a printer whose reader went away reports an error instead of
// ending the program.
void ignoreBrokenPipes();

}  // namespace noctavel
