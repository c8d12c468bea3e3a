#pragma once
// The system's print queue: the page goes as a PDF on the standard input of
// CUPS's lp, run as a child process from an argument vector (no shell). A
// missing lp is a printer that is unavailable, an lp that fails a printer
// fault.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "output/printer_channel.h"

namespace noctavel {

class LpPrinter : public PrinterChannel {
public:
  // An empty queue means lp's default destination.
  explicit LpPrinter(std::string queue);
  ~LpPrinter() override;
  LpPrinter(const LpPrinter&) = delete;
  LpPrinter& operator=(const LpPrinter&) = delete;

  PrintFormat format() const override { return PrintFormat::PdfPage; }
  // The queue by its name, lp's default as "the default".
  PrintDestination destination() override;
  const std::string& queue() const { return queue_; }
  void write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) override;
  // Closes lp's input and waits (within the printer's patience) for it to
  // take the job.
  void finish(PrinterPatience& patience) override;
  // Stops lp before it queues a partial page.
  void drop() override;

private:
  void start();
  void closeInput();

  std::string queue_;
  pid_t child_ = -1;
  int input_ = -1;
};

// The queue lp takes without -d, as lp itself finds it: LPDEST, then
// PRINTER, then what `lpstat -d` reports (lpoptions' default or the server's).
// Nothing when none is set up, lpstat is missing or says nothing within two
// seconds, or the name is one lp would take for an option.
std::optional<std::string> systemDefaultQueue();

// The destination in `lpstat -d`'s report ("system default destination:
// NAME"), or nothing ("no system default destination", an error).
std::optional<std::string> lpstatDefaultQueue(std::string_view report);

}  // namespace noctavel
