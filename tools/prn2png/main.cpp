// prn2png: renders a printer byte stream of the program (Epson 8-pin bit
// image) as a PNG page, one pixel per dot.
//
//   prn2png INPUT.prn OUTPUT.png

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "printer_stream.h"
#include "screen/png_writer.h"

namespace {

// Far more than a page of bit image; a larger file is no print of this program.
constexpr std::uintmax_t kMaxStreamBytes = 64u << 20;

int usage() {
  std::cerr << "usage: prn2png INPUT.prn OUTPUT.png\n"
               "  Renders an Epson 8-pin bit-image printer stream as a PNG page: one pixel per dot\n"
               "  (1/60 inch across, 1/72 inch down), dots black on white.\n";
  return 2;
}

std::vector<std::uint8_t> readStream(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw std::runtime_error("cannot read " + file.string() + ": " + error.message());
  if (size > kMaxStreamBytes) throw std::runtime_error(file.string() + " is too large for a printer stream");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  try {
    const std::vector<std::uint8_t> bytes = readStream(argv[1]);
    const noctavel::PrintedPage page = noctavel::decodePrinterStream(bytes);
    noctavel::writePng(argv[2], noctavel::pageImage(page));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "prn2png: " << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
