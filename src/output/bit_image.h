#pragma once
// The screen as an Epson 8-pin bit-image print, turned a quarter turn
// clockwise: each of the 80 passes prints 8 screen columns, top pin for the
// leftmost, along the pass the screen rows from the bottom (left margin) to
// the top. Dark chart colours print as paper, every other colour as a dot.

#include <cstdint>
#include <vector>

#include "screen/framebuffer.h"

namespace noctavel {

inline constexpr int kBitImagePasses = Framebuffer::kWidth / 8;
inline constexpr int kBitImagePassLength = Framebuffer::kHeight;

// Black, blue, dark grey and light blue (indices 0, 1, 8, 9) stay paper.
constexpr bool printsAsDot(int colour) { return (colour & 6) != 0; }

// One pass: ESC K with its length, the column bytes up to the last one that
// holds a dot, CR LF.
std::vector<std::uint8_t> bitImagePass(const Framebuffer& screen, int byteColumn);

// The print job after its opening empty line, one entry per printer step:
// line spacing 24/216 inch, the 80 passes, printer reset.
std::vector<std::vector<std::uint8_t>> bitImageSteps(const Framebuffer& screen);

}  // namespace noctavel
