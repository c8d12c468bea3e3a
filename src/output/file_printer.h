#pragma once
// A printer that is a file or a device: the Epson stream is appended, a page
// file (PDF, PNG) is written anew for each print. A device or a FIFO is
// opened without blocking, so one that is not ready costs a few seconds (the
// printer's patience), never a hang. A regular file (or none yet) is never
// written in place: each print goes to a new file beside it (the Epson
// stream after a copy of what the file held), which takes its name once the
// whole print is on the disk. A print that fails or is abandoned leaves the
// file as it was.

#include <filesystem>
#include <optional>
#include <string>

#include "common/errors.h"
#include "output/printer_channel.h"

namespace noctavel {

// Whose name the target is. A name the user gave may be a link to a file or
// a device, and is followed. The program's own printer file in the working
// directory is never followed out of it: a link there is replaced by the file.
enum class PrinterFile { Named, Owned };

class FilePrinter : public PrinterChannel {
public:
  explicit FilePrinter(std::filesystem::path target, PrintFormat format = PrintFormat::EpsonStream,
                       PrinterFile kind = PrinterFile::Named);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  PrintFormat format() const override { return format_; }
  // The file or device the prints go to.
  const std::filesystem::path& target() const { return target_; }
  // The Epson stream's printer, or a page file by its name.
  PrintDestination destination() override;
  void write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) override;
  void finish(PrinterPatience& patience) override;
  void drop() override { close(); }

private:
  void open(PrinterPatience& patience);
  void openDevice(PrinterPatience& patience);
  void openBeside(const std::filesystem::path& file, PrinterPatience& patience);
  // Ends a failed print to a new file: the new file goes, and the printer
  // fault stands for the rest of the print.
  [[noreturn]] void failBeside(const RuntimeError& error);
  void close();

  std::filesystem::path target_;
  PrintFormat format_;
  PrinterFile kind_;
  int fd_ = -1;
  // While a print goes to a new file: that file, and the one it replaces.
  std::filesystem::path made_, replaced_;
  // The fault that ended the print going to a new file, repeated until the
  // print ends.
  std::optional<RuntimeError> failed_;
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
