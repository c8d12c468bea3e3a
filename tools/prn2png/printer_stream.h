#pragma once
// Reads an Epson 8-pin printer byte stream back into the dots it prints, so
// a print job can be looked at as a picture.
//
// Understood: CR, LF, ESC @ (reset), ESC 0 / ESC 1 / ESC 2 / ESC 3 n /
// ESC A n (line spacing), ESC K n1 n2 data (single-density bit image, top
// pin in bit 7). Each dot is one picture pixel: 1/60 inch across, 1/72 inch
// down the page.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "screen/image_block.h"

namespace noctavel {

// Line feeds in 1/216 inch; a pin row is 3 of them.
inline constexpr int kUnitsPerDotRow = 3;
inline constexpr int kDefaultLineSpacing = 36;  // 1/6 inch
inline constexpr int kCarriageDots = 480;       // an 8-inch line at 60 dots per inch
// Pages larger than this are refused rather than allocated.
inline constexpr int kMaxPageWidth = 4096;
inline constexpr int kMaxPageHeight = 16384;

struct PrintedPage {
  int width = kCarriageDots;
  int height = 0;
  std::vector<std::vector<bool>> rows;  // rows[y][x]; a row may be shorter than width

  bool dot(int x, int y) const {
    return y >= 0 && y < static_cast<int>(rows.size()) && x >= 0 && x < static_cast<int>(rows[y].size()) &&
           rows[y][x];
  }
};

// What the stream cannot be read as: an unknown byte or command, a command
// cut short, a page beyond the limits. The message names the byte offset.
class PrinterStreamError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

PrintedPage decodePrinterStream(std::span<const std::uint8_t> bytes);

// The page as a picture: dots in palette index 0 (black) on index 15 (white).
ImageBlock pageImage(const PrintedPage& page);

}  // namespace noctavel
