#pragma once
// Writes pictures as palette PNG files (libpng), and encodes true-colour
// pictures the same fast way.

#include <cstdint>
#include <filesystem>
#include <string>

#include "screen/framebuffer.h"
#include "screen/image_block.h"
#include "screen/palette.h"

namespace noctavel {

// Both throw RuntimeError (device I/O error) when the file cannot be written;
// the file is then left as it was.
void writePng(const std::filesystem::path& file, const ImageBlock& block, const Palette& palette = kVgaPalette);
void writePng(const std::filesystem::path& file, const Framebuffer& screen, const Palette& palette = kVgaPalette);

// A picture of one 32-bit word a pixel, 0xXXRRGGBB in native byte order (a
// cairo RGB24 or ARGB32 image; the top byte is not read), rows `stride` bytes
// apart, as PNG bytes: 8-bit grey when every pixel is grey, else 8-bit RGB.
// Throws RuntimeError when libpng cannot encode it.
std::string rgbPng(int width, int height, const std::uint8_t* pixels, int stride);

}  // namespace noctavel
