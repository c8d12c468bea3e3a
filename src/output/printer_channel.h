#pragma once
// The printer: where a print job's bytes go (a file, a device, the system's
// print queue). Writes report printer faults as RuntimeErrors with the
// printer codes (device timeout, device fault, out of paper, device
// unavailable); no write waits without bound.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace noctavel {

// What a printer takes: the Epson bit-image stream, or a page as a PDF or a
// PNG file.
enum class PrintFormat { EpsonStream, PdfPage, PngPage };

// How a print job waits for a printer that is not ready. restart() starts the
// few seconds a printer has to take bytes again (it just took some); pause()
// lets a moment pass and returns false once those seconds are up. pause()
// throws PrintingAbandoned when the user gives up (Esc).
class PrinterPatience {
public:
  virtual ~PrinterPatience() = default;
  virtual void restart() = 0;
  virtual bool pause() = 0;
};

// How the print question names where a job goes: a printer (by its name;
// empty for the program's printerName, the Epson-compatible printer) or a
// file (by its file name).
struct PrintDestination {
  enum class Kind { Printer, File };
  Kind kind = Kind::Printer;
  std::string name;
};

class PrinterChannel {
public:
  virtual ~PrinterChannel() = default;
  virtual PrintFormat format() const { return PrintFormat::EpsonStream; }
  // Where the next job goes, asked before it; a printer that chooses its
  // target for each job (the default printer) chooses it here.
  virtual PrintDestination destination() { return {}; }
  // Where the job that just finished went, a line or two for the user; empty
  // where the user named the target.
  virtual std::vector<std::string> deliveredTo() const { return {}; }
  // One step of a job; the channel opens on the first.
  virtual void write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) = 0;
  // The job is complete: the printer gets the end of it (the file is closed,
  // the print queue takes the page). May report a fault too.
  virtual void finish(PrinterPatience&) {}
  // The job was abandoned or dropped: nothing more of it goes out.
  virtual void drop() {}
};

// What the error trap decides about a printer fault.
enum class PrinterFaultAnswer { Resume, Abandon };

class PrinterFaultHandler {
public:
  virtual ~PrinterFaultHandler() = default;
  virtual PrinterFaultAnswer onPrinterFault(int code) = 0;
};

// Thrown out of a print job when the user abandons printing; the print
// handler catches it and finishes as after a completed print.
struct PrintingAbandoned {};

// Sends the steps of one print job. The first step that fails with a printer
// fault goes to the fault handler: on Resume printing goes on with the next
// step (the failed one is not repeated), on Abandon PrintingAbandoned is
// thrown. A printer that fails again in the same job is not reported again:
// the rest of the job is dropped.
class PrinterOutput {
public:
  PrinterOutput(PrinterChannel& channel, PrinterFaultHandler& faults, PrinterPatience& patience)
      : channel_(channel), faults_(faults), patience_(patience) {}
  // A job that did not reach its end is dropped.
  ~PrinterOutput();
  PrinterOutput(const PrinterOutput&) = delete;
  PrinterOutput& operator=(const PrinterOutput&) = delete;
  void send(std::span<const std::uint8_t> bytes);
  // The end of the job (see PrinterChannel::finish).
  void finish();
  bool dropped() const { return dropped_; }

private:
  template <typename Step>
  void run(Step step);

  PrinterChannel& channel_;
  PrinterFaultHandler& faults_;
  PrinterPatience& patience_;
  bool reported_ = false;
  bool finished_ = false;
  bool dropped_ = false;
};

bool isPrinterFault(int code);

}  // namespace noctavel
