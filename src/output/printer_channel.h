#pragma once
// The printer: a raw byte stream (a file or a device). Writes report printer
// faults as RuntimeErrors with the printer codes (device timeout, device
// fault, out of paper, device unavailable).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace noctavel {

class PrinterChannel {
public:
  virtual ~PrinterChannel() = default;
  virtual void write(std::span<const std::uint8_t> bytes) = 0;
};

// Appends the byte stream to a file or device; opened on the first write.
class FilePrinter : public PrinterChannel {
public:
  explicit FilePrinter(std::filesystem::path target) : target_(std::move(target)) {}
  void write(std::span<const std::uint8_t> bytes) override;

private:
  std::filesystem::path target_;
  std::ofstream stream_;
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

// Sends the steps of a print job. A step that fails with a printer fault goes
// to the fault handler: on Resume printing goes on with the next step (the
// failed one is not repeated), on Abandon PrintingAbandoned is thrown.
class PrinterOutput {
public:
  PrinterOutput(PrinterChannel& channel, PrinterFaultHandler& faults) : channel_(channel), faults_(faults) {}
  void send(std::span<const std::uint8_t> bytes);

private:
  PrinterChannel& channel_;
  PrinterFaultHandler& faults_;
};

bool isPrinterFault(int code);

}  // namespace noctavel
