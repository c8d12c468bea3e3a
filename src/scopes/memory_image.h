#pragma once
// The memory-image picture files ("scopes.grh", "GRAPHIC5.GRP",
// "GRAPHIC6.GRP"): byte 0 is 0xFD, bytes 1-2 and 3-4 a segment and offset
// (not used), bytes 5-6 the little-endian length n of what follows, then n
// bytes holding one planar image block.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "screen/image_block.h"

namespace noctavel {

// The space the program keeps for the telescope panel picture.
inline constexpr std::size_t kPanelPictureLimit = 51464;

inline constexpr std::size_t kMemoryImageHeaderSize = 7;

// Decodes a picture whose length field may not exceed `limit`. Throws
// RuntimeError: read past end of file (62) for bytes fewer than the header or
// the length field says, corrupt file (87) for a wrong first byte, a length
// above the limit or a block that does not fit its length.
ImageBlock decodeMemoryImage(std::span<const std::uint8_t> bytes, std::size_t limit);

// As decodeMemoryImage, reading no more of the file than the limit allows;
// file not found (53) when it cannot be opened.
ImageBlock readMemoryImage(const std::filesystem::path& file, std::size_t limit);

// Throws overflow (6) for a block too large for the 16-bit length field.
std::vector<std::uint8_t> encodeMemoryImage(const ImageBlock& block);
void writeMemoryImage(const std::filesystem::path& file, const ImageBlock& block);

}  // namespace noctavel
