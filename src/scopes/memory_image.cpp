/*
 * Converts between an image block and a file made of a short header and planar data. Reading loads
 * a bounded part of the file and leaves the checks to the decoder, which tests size, tag and
 * length in that order before it decodes anything. Writing encodes the whole picture before it
 * opens the file, so a picture too large to encode does not truncate an existing file.
 */
#include "scopes/memory_image.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "common/errors.h"

namespace noctavel {

namespace {
constexpr std::uint8_t kMemoryImageTag = 0xFD;

// Low byte first: 0x08 followed by 0xC9 gives 0xC908, which is 51464. The indexes are not checked
// here, so the caller must have made sure of a full header.
std::size_t lengthField(std::span<const std::uint8_t> header) { return header[5] | header[6] << 8; }
}  // namespace

ImageBlock decodeMemoryImage(std::span<const std::uint8_t> bytes, std::size_t limit) {
  if (bytes.size() < kMemoryImageHeaderSize) {
    throw RuntimeError(ErrorCode::kReadPastEndOfFile, "picture file shorter than its header");
  }
  if (bytes[0] != kMemoryImageTag) throw RuntimeError(ErrorCode::kCorruptFile, "not a memory-image picture file");
  const std::size_t length = lengthField(bytes);
  if (length > limit) {
    throw RuntimeError(ErrorCode::kCorruptFile,
                       "picture of " + std::to_string(length) + " bytes exceeds its space of " + std::to_string(limit));
  }
  // The header check above keeps this subtraction from wrapping around. Bytes beyond the stated
  // length are accepted and left out of the decoding.
  if (bytes.size() - kMemoryImageHeaderSize < length) {
    throw RuntimeError(ErrorCode::kReadPastEndOfFile, "picture file shorter than its length field");
  }
  auto block = decodePlanar(bytes.subspan(kMemoryImageHeaderSize, length));
  if (!block) throw RuntimeError(ErrorCode::kCorruptFile, "picture size does not fit the picture file");
  return *block;
}

ImageBlock readMemoryImage(const std::filesystem::path& file, std::size_t limit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(ErrorCode::kFileNotFound, "File not found: " + file.filename().string());
  // A length field holds at most 65535, so no valid picture is longer.
  const std::size_t wanted = kMemoryImageHeaderSize + std::min<std::size_t>(limit, 0xFFFF);
  std::vector<std::uint8_t> bytes(wanted);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the request leaves zero filler at the end of the buffer. Cutting back to
  // the count really read lets the decoder notice the shortage.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return decodeMemoryImage(bytes, limit);
}

std::vector<std::uint8_t> encodeMemoryImage(const ImageBlock& block) {
  const std::vector<std::uint8_t> planar = encodePlanar(block);
  // Tested before the length is split into two bytes, which would drop the higher bits: 65536
  // would be stored as 0.
  if (planar.size() > 0xFFFF) throw RuntimeError(ErrorCode::kOverflow, "picture too large for a memory-image file");
  std::vector<std::uint8_t> out(kMemoryImageHeaderSize + planar.size(), 0);
  out[0] = kMemoryImageTag;  // segment and offset stay 0
  out[5] = static_cast<std::uint8_t>(planar.size() & 0xFF);
  out[6] = static_cast<std::uint8_t>(planar.size() >> 8);
  std::copy(planar.begin(), planar.end(), out.begin() + kMemoryImageHeaderSize);
  return out;
}

void writeMemoryImage(const std::filesystem::path& file, const ImageBlock& block) {
  const std::vector<std::uint8_t> bytes = encodeMemoryImage(block);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot write " + file.string());
}

}  // namespace noctavel
