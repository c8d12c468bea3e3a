// Fuzz target: the printer-stream renderer of tools/prn2png.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "printer_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  // PrinterStreamError is the accepted answer to malformed input; another exception or an abort
  // ends the run as a finding.
  try {
    const PrintedPage page = decodePrinterStream(std::span<const std::uint8_t>(data, size));
    if (page.width > kMaxPageWidth || page.height > kMaxPageHeight) std::abort();
    const ImageBlock image = pageImage(page);
    // Widening before the multiplication keeps a large page from overflowing int.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) std::abort();
  } catch (const PrinterStreamError&) {
  }
  return 0;
}
