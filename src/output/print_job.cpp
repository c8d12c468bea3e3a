#include "output/print_job.h"

#include <algorithm>

#include "output/bit_image.h"
#include "output/page_module.h"

namespace noctavel {

namespace {

constexpr size_t kPieceBytes = 64 * 1024;

// 150000 bytes give pieces of 65536, 65536 and 18928; no bytes give no pieces.
std::vector<std::vector<std::uint8_t>> inPieces(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::vector<std::uint8_t>> pieces;
  for (size_t at = 0; at < bytes.size(); at += kPieceBytes) {
    const size_t end = std::min(bytes.size(), at + kPieceBytes);
    pieces.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return pieces;
}

}  // namespace

std::vector<std::vector<std::uint8_t>> printJobSteps(PrintFormat format, const Screen& screen,
                                                     const ChartDisplayList* display, const std::string& caption) {
  switch (format) {
    case PrintFormat::PdfPage: return inPieces(renderChartPage(PageFormat::Pdf, screen, display, caption));
    case PrintFormat::PngPage: return inPieces(renderChartPage(PageFormat::Png, screen, display, caption));
    case PrintFormat::EpsonStream: break;
  }
  std::vector<std::vector<std::uint8_t>> steps = {{'\r', '\n'}};
  for (std::vector<std::uint8_t>& step : bitImageSteps(screen.framebuffer())) steps.push_back(std::move(step));
  return steps;
}

}  // namespace noctavel
