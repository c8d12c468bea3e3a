#include "screen/image_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace noctavel {

namespace {
constexpr int kMaxWidth = 640;
constexpr int kMaxHeight = 480;
constexpr int kPlanes = 4;

int planeRowBytes(int width) { return (width + 7) / 8; }

// A plane byte's eight bits as eight pixel bytes, the left pixel (the high
// bit) first in memory: 0 or 1 in each byte.
constexpr std::array<std::uint64_t, 256> kBitsAsBytes = [] {
  std::array<std::uint64_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    for (int i = 0; i < 8; ++i) {
      if (byte & (0x80 >> i)) table[static_cast<std::size_t>(byte)] |= std::uint64_t{1} << (8 * i);
    }
  }
  return table;
}();
}  // namespace

std::size_t planarSize(int width, int height) {
  return 4 + static_cast<std::size_t>(planeRowBytes(width)) * kPlanes * height;
}

std::vector<std::uint8_t> encodePlanar(const ImageBlock& block) {
  std::vector<std::uint8_t> out(planarSize(block.width, block.height), 0);
  out[0] = static_cast<std::uint8_t>(block.width & 0xFF);
  out[1] = static_cast<std::uint8_t>(block.width >> 8);
  out[2] = static_cast<std::uint8_t>(block.height & 0xFF);
  out[3] = static_cast<std::uint8_t>(block.height >> 8);
  const int rowBytes = planeRowBytes(block.width);
  std::size_t pos = 4;
  for (int y = 0; y < block.height; ++y) {
    for (int plane = 0; plane < kPlanes; ++plane) {
      for (int x = 0; x < block.width; ++x) {
        // Colour 5 at x = 10 sets 0x20 in byte 1 of planes 0 and 2.
        if (block.at(x, y) & (1 << plane)) out[pos + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
      pos += rowBytes;
    }
  }
  return out;
}

std::optional<ImageBlock> decodePlanar(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) return std::nullopt;
  ImageBlock block;
  block.width = bytes[0] | (bytes[1] << 8);
  block.height = bytes[2] | (bytes[3] << 8);
  if (block.width > kMaxWidth || block.height > kMaxHeight) return std::nullopt;
  if (bytes.size() < planarSize(block.width, block.height)) return std::nullopt;
  block.pixels.assign(static_cast<std::size_t>(block.width) * block.height, 0);
  const int rowBytes = planeRowBytes(block.width);
  std::size_t pos = 4;
  for (int y = 0; y < block.height; ++y) {
    std::uint8_t* row = block.pixels.data() + static_cast<std::size_t>(y) * block.width;
    for (int plane = 0; plane < kPlanes; ++plane) {
      const std::uint8_t bit = static_cast<std::uint8_t>(1 << plane);
      for (int b = 0; b < rowBytes; ++b) {
        const std::uint8_t byte = bytes[pos + b];
        if (byte == 0) continue;
        const int x0 = b * 8, count = std::min(8, block.width - x0);
        if (std::endian::native == std::endian::little && count == 8) {
          std::uint64_t eight;
          std::memcpy(&eight, row + x0, sizeof eight);
          eight |= kBitsAsBytes[byte] << plane;
          std::memcpy(row + x0, &eight, sizeof eight);
          continue;
        }
        for (int i = 0; i < count; ++i) {
          if (byte & (0x80 >> i)) row[x0 + i] |= bit;
        }
      }
      pos += rowBytes;
    }
  }
  return block;
}

}  // namespace noctavel
