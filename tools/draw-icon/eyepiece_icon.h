#pragma once
// The program's icon: the eyepiece ring of the telescope panel picture with
// a piece of the northern planisphere seen through it, on a transparent
// square.

#include <cstdint>
#include <vector>

#include "screen/image_block.h"
#include "screen/palette.h"

namespace noctavel {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // row-major, 4 bytes a pixel
};

// `panel` is the telescope panel picture (a grey surround, a ring and a
// black field inside it), `sky` the planisphere picture; the field is filled
// from the sky picture around (skyX, skyY). Everything outside the ring is
// transparent. The result is size x size with the ring centred.
RgbaImage drawEyepieceIcon(const ImageBlock& panel, const ImageBlock& sky, int skyX, int skyY, int size,
                           const Palette& palette = kVgaPalette);

}  // namespace noctavel
