#include "screen/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/file_replace.h"

namespace noctavel {

namespace {

// Two pixels a byte, the left one in the high nibble. Eight pixels at a time
// as one 64-bit word (pixel i in byte i): each 16-bit lane becomes its pair's
// byte, and the four lane bytes are then drawn together.
void packRow(const std::uint8_t* pixels, int width, png_byte* row) {
  const std::size_t pairs = static_cast<std::size_t>(width) / 2;
  std::size_t i = 0;
  for (; std::endian::native == std::endian::little && i + 4 <= pairs; i += 4) {
    std::uint64_t v;
    std::memcpy(&v, pixels + 2 * i, sizeof v);
    v = ((v << 4) & 0x00F000F000F000F0u) | ((v >> 8) & 0x000F000F000F000Fu);
    v = (v | v >> 8) & 0x0000FFFF0000FFFFu;
    v = (v | v >> 16) & 0x00000000FFFFFFFFu;
    const std::uint32_t bytes = static_cast<std::uint32_t>(v);
    std::memcpy(row + i, &bytes, sizeof bytes);
  }
  for (; i < pairs; ++i) row[i] = static_cast<png_byte>((pixels[2 * i] & 15) << 4 | (pixels[2 * i + 1] & 15));
  if (width % 2 != 0) row[pairs] = static_cast<png_byte>((pixels[width - 1] & 15) << 4);
}

void appendToPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// The picture as a 4-bit palette PNG, in memory.
std::string indexedPng(int width, int height, const std::uint8_t* pixels, const Palette& palette) {
  std::string bytes;
  std::vector<png_byte> row(static_cast<size_t>(width + 1) / 2);  // before setjmp: never skipped
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    throw RuntimeError(ErrorCode::kOutOfMemory, "libpng could not start");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw RuntimeError(ErrorCode::kDeviceIoError, "libpng could not encode the picture");
  }
  png_set_write_fn(png, &bytes, appendToPng, nullptr);
  // Chosen for speed: 16 colours packed two to a byte here rather than by
  // libpng, no row filter, zlib's fastest level (its run-length strategy is
  // slower on a chart's screen and compresses it less).
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    packRow(pixels + static_cast<size_t>(y) * width, width, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// Encoded first, then put in place whole: a failed write leaves the file
// that stood there, never half a picture.
void writeIndexedPng(const std::filesystem::path& file, int width, int height, const std::uint8_t* pixels,
                     const Palette& palette) {
  if (width <= 0 || height <= 0) throw RuntimeError(ErrorCode::kDeviceIoError, "no picture to write to " + file.string());
  replaceFile(file, indexedPng(width, height, pixels, palette));
}

}  // namespace

void writePng(const std::filesystem::path& file, const ImageBlock& block, const Palette& palette) {
  writeIndexedPng(file, block.width, block.height, block.pixels.data(), palette);
}

void writePng(const std::filesystem::path& file, const Framebuffer& screen, const Palette& palette) {
  writeIndexedPng(file, Framebuffer::kWidth, Framebuffer::kHeight, screen.pixels().data(), palette);
}

}  // namespace noctavel
