#pragma once
// A captured rectangle of pixels and its planar byte layout.
//
// Planar layout (symbol files, memory-image pictures, SaveUnder files):
// bytes 0-1 the width in pixels, bytes 2-3 the height in rows (16-bit
// little-endian), then for every row from the top four bit-plane lines
// (plane 0 blue, 1 green, 2 red, 3 intensity; palette index = sum of the plane
// bits weighted 1, 2, 4, 8), each ceil(width / 8) bytes, leftmost pixel in the
// most significant bit.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace noctavel {

struct ImageBlock {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major palette indices 0-15

  int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Bytes the planar layout of a width x height block takes.
std::size_t planarSize(int width, int height);

std::vector<std::uint8_t> encodePlanar(const ImageBlock& block);

// Decodes a planar block; nullopt when the bytes are fewer than the header
// says (never reads past the span). Widths or heights above 640 x 480 are
// refused as well.
std::optional<ImageBlock> decodePlanar(std::span<const std::uint8_t> bytes);

}  // namespace noctavel
