#include "screen/png_writer.h"

#include <png.h>
#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/file_replace.h"

namespace noctavel {

namespace {

// Two pixels a byte, the left one in the high nibble. With SSE2, 32 pixels
// at a time: each 16-bit lane of two loads becomes its pair's byte, and the
// lanes of both are packed into 16 bytes. Then eight pixels at a time as one
// 64-bit word (pixel i in byte i): each 16-bit lane becomes its pair's byte,
// and the four lane bytes are then drawn together.
void packRow(const std::uint8_t* pixels, int width, png_byte* row) {
  const std::size_t pairs = static_cast<std::size_t>(width) / 2;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi16(0x000F);
  auto pairBytes = [&](const std::uint8_t* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, low), 4), _mm_and_si128(_mm_srli_epi16(v, 8), low));
  };
  for (; i + 16 <= pairs; i += 16) {
    const __m128i bytes = _mm_packus_epi16(pairBytes(pixels + 2 * i), pairBytes(pixels + 2 * i + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), bytes);
  }
#endif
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

// A picture as a PNG in memory, its rows of rowBytes bytes made by
// fillRow(y, row). Chosen for speed: no row filter and zlib's fastest level
// (its run-length strategy is slower on a chart's screen and compresses it
// less).
template <typename FillRow>
std::string encodePng(int width, int height, int bitDepth, int colourType, size_t rowBytes, const Palette* palette,
                      FillRow fillRow) {
  std::string bytes;
  std::vector<png_byte> row(rowBytes);  // before setjmp: never skipped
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
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bitDepth, colourType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  if (palette) {
    png_color colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = {(*palette)[i].red, (*palette)[i].green, (*palette)[i].blue};
    png_set_PLTE(png, info, colours, 16);
  }
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    fillRow(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// The picture as a 4-bit palette PNG, in memory: 16 colours packed two to a
// byte here rather than by libpng.
std::string indexedPng(int width, int height, const std::uint8_t* pixels, const Palette& palette) {
  return encodePng(width, height, 4, PNG_COLOR_TYPE_PALETTE, static_cast<size_t>(width + 1) / 2, &palette,
                   [&](int y, png_byte* row) { packRow(pixels + static_cast<size_t>(y) * width, width, row); });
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

std::string rgbPng(int width, int height, const std::uint8_t* pixels, int stride) {
  auto pixel = [&](int x, int y) {
    std::uint32_t p;
    std::memcpy(&p, pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, sizeof p);
    return p;
  };
  bool grey = true;
  for (int y = 0; y < height && grey; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixel(x, y);
      if (((p >> 16) & 0xFF) != (p & 0xFF) || ((p >> 8) & 0xFF) != (p & 0xFF)) {
        grey = false;
        break;
      }
    }
  }
  if (grey) {
    return encodePng(width, height, 8, PNG_COLOR_TYPE_GRAY, static_cast<size_t>(width), nullptr, [&](int y, png_byte* row) {
      for (int x = 0; x < width; ++x) row[x] = static_cast<png_byte>(pixel(x, y) & 0xFF);
    });
  }
  return encodePng(width, height, 8, PNG_COLOR_TYPE_RGB, static_cast<size_t>(width) * 3, nullptr, [&](int y, png_byte* row) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixel(x, y);
      row[3 * x] = static_cast<png_byte>(p >> 16);
      row[3 * x + 1] = static_cast<png_byte>(p >> 8);
      row[3 * x + 2] = static_cast<png_byte>(p);
    }
  });
}

}  // namespace noctavel
