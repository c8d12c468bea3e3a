/*
 * Encodes the screen for an Epson printer: bitImagePass packs eight neighbouring pixel columns
 * into one byte per screen row, and bitImageSteps puts a line-spacing command before the passes
 * and a reset after them.
 */
#include "output/bit_image.h"

#include <algorithm>
#include <array>

namespace noctavel {

namespace {
constexpr std::uint8_t kEsc = 0x1B;
}  // namespace

std::vector<std::uint8_t> bitImagePass(const Framebuffer& screen, int byteColumn) {
  std::array<std::uint8_t, kBitImagePassLength> column{};
  int length = 0;
  for (int j = 0; j < kBitImagePassLength; ++j) {
    const int y = Framebuffer::kHeight - 1 - j;
    std::uint8_t bits = 0;
    for (int bit = 0; bit < 8; ++bit) {
      // Pixel 0 of the eight sets 0x80, pixel 7 sets 0x01.
      if (printsAsDot(screen.pixel(8 * byteColumn + bit, y))) bits |= static_cast<std::uint8_t>(0x80 >> bit);
    }
    column[j] = bits;
    if (bits != 0) length = j + 1;  // blank rows at the top of the screen are not sent
  }
  // Six extra bytes: four of command and length in front, CR LF behind.
  std::vector<std::uint8_t> pass(static_cast<std::size_t>(length) + 6);
  pass[0] = kEsc;
  pass[1] = 'K';
  // Low byte first: a length of 480 is sent as 224, 1.
  pass[2] = static_cast<std::uint8_t>(length % 256);
  pass[3] = static_cast<std::uint8_t>(length / 256);
  std::copy_n(column.begin(), length, pass.begin() + 4);
  pass[static_cast<std::size_t>(length) + 4] = '\r';
  pass[static_cast<std::size_t>(length) + 5] = '\n';
  return pass;
}

std::vector<std::vector<std::uint8_t>> bitImageSteps(const Framebuffer& screen) {
  std::vector<std::vector<std::uint8_t>> steps;
  steps.push_back({kEsc, '3', 24});  // passes of 8 dots at 1/72 inch touch
  for (int b = 0; b < kBitImagePasses; ++b) steps.push_back(bitImagePass(screen, b));
  steps.push_back({kEsc, '@'});
  return steps;
}

}  // namespace noctavel
