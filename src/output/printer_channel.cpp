/*
 * Wraps each step of a print job, its end included, in the same fault handling. The flags carry
 * the job's state from step to step: one fault may be reported, a second silently turns the
 * remaining steps into no-ops.
 */
#include "output/printer_channel.h"

#include "common/errors.h"

namespace noctavel {

bool isPrinterFault(int code) {
  return code == ErrorCode::kDeviceTimeout || code == ErrorCode::kDeviceFault || code == ErrorCode::kOutOfPaper ||
         code == ErrorCode::kDeviceUnavailable;
}

template <typename Step>
void PrinterOutput::run(Step step) {
  if (dropped_) return;
  try {
    patience_.restart();
    step();
  } catch (const RuntimeError& error) {
    // Other errors are not the printer's and pass to the caller.
    if (!isPrinterFault(error.code())) throw;
    if (reported_) {
      // Reported once already: the user said to go on, and the printer is
      // still not taking the job.
      dropped_ = true;
      channel_.drop();
      return;
    }
    reported_ = true;
    if (faults_.onPrinterFault(error.code()) == PrinterFaultAnswer::Abandon) {
      channel_.drop();
      throw PrintingAbandoned{};
    }
  } catch (const PrintingAbandoned&) {
    channel_.drop();
    throw;
  }
}

void PrinterOutput::send(std::span<const std::uint8_t> bytes) {
  run([&] { channel_.write(bytes, patience_); });
}

void PrinterOutput::finish() {
  run([&] { channel_.finish(patience_); });
  finished_ = true;
}

PrinterOutput::~PrinterOutput() {
  // After an abandoned print this is a second drop(), so channels must accept repeated calls.
  if (!finished_ && !dropped_) channel_.drop();
}

}  // namespace noctavel
