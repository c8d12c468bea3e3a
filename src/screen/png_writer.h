#pragma once
// Writes pictures as palette PNG files (libpng).

#include <filesystem>

#include "screen/framebuffer.h"
#include "screen/image_block.h"
#include "screen/palette.h"

namespace noctavel {

// Both throw RuntimeError (device I/O error) when the file cannot be written;
// the file is then left as it was.
void writePng(const std::filesystem::path& file, const ImageBlock& block, const Palette& palette = kVgaPalette);
void writePng(const std::filesystem::path& file, const Framebuffer& screen, const Palette& palette = kVgaPalette);

}  // namespace noctavel
