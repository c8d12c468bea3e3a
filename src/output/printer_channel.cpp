#include "output/printer_channel.h"

#include "common/errors.h"

namespace noctavel {

bool isPrinterFault(int code) {
  return code == ErrorCode::kDeviceTimeout || code == ErrorCode::kDeviceFault || code == ErrorCode::kOutOfPaper ||
         code == ErrorCode::kDeviceUnavailable;
}

void FilePrinter::write(std::span<const std::uint8_t> bytes) {
  if (!stream_.is_open()) {
    stream_.open(target_, std::ios::binary | std::ios::app);
    if (!stream_) throw RuntimeError(ErrorCode::kDeviceUnavailable, "cannot open the printer " + target_.string());
  }
  stream_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  stream_.flush();
  if (!stream_) {
    stream_.close();
    throw RuntimeError(ErrorCode::kDeviceFault, "the printer " + target_.string() + " does not take data");
  }
}

void PrinterOutput::send(std::span<const std::uint8_t> bytes) {
  try {
    channel_.write(bytes);
  } catch (const RuntimeError& error) {
    if (!isPrinterFault(error.code())) throw;
    if (faults_.onPrinterFault(error.code()) == PrinterFaultAnswer::Abandon) throw PrintingAbandoned{};
  }
}

}  // namespace noctavel
