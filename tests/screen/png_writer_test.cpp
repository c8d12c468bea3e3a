#include "screen/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screen/framebuffer.h"
#include "screen/palette.h"

namespace noctavel {
namespace {

// The file read back as 8-bit palette indices (libpng expands the packed
// nibbles), with its palette.
struct ReadBack {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;
  Palette palette{};
};

ReadBack readIndexedPng(const std::filesystem::path& file) {
  FILE* in = std::fopen(file.c_str(), "rb");
  EXPECT_NE(in, nullptr);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  ReadBack back;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, in);
    png_read_info(png, info);
    EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png_get_bit_depth(png, info), 4);
    png_set_packing(png);
    png_read_update_info(png, info);
    back.width = static_cast<int>(png_get_image_width(png, info));
    back.height = static_cast<int>(png_get_image_height(png, info));
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    EXPECT_EQ(count, 16);
    for (int i = 0; i < count && i < 16; ++i) back.palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
    back.indices.resize(static_cast<size_t>(back.width) * back.height);
    for (int y = 0; y < back.height; ++y) png_read_row(png, back.indices.data() + static_cast<size_t>(y) * back.width, nullptr);
    png_read_end(png, nullptr);
  } else {
    ADD_FAILURE() << "libpng could not read " << file;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  return back;
}

// Every colour at every position in a row of eight (the packing's word) and
// at odd widths, where the last pixel of a row has a byte of its own, and at
// widths whose rows end after 32 pixels packed at once, then words and bytes.
TEST(PngWriter, ScreensAndBlocksReadBackPixelForPixel) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "png_writer_test.png";
  Framebuffer screen;
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    for (int x = 0; x < Framebuffer::kWidth; ++x) screen.setPixel(x, y, (x * 7 + y * 3 + x / 9) % 16);
  writePng(file, screen, kVgaPalette);
  ReadBack back = readIndexedPng(file);
  ASSERT_EQ(back.width, Framebuffer::kWidth);
  ASSERT_EQ(back.height, Framebuffer::kHeight);
  EXPECT_EQ(back.indices, screen.pixels());
  EXPECT_EQ(back.palette, kVgaPalette);

  for (const int width : {1, 7, 9, 15, 17, 32, 41, 73}) {
    ImageBlock block{width, 3, {}};
    for (int i = 0; i < width * 3; ++i) block.pixels.push_back(static_cast<std::uint8_t>((i * 5 + 1) % 16));
    writePng(file, block, kVgaPalette);
    back = readIndexedPng(file);
    EXPECT_EQ(back.width, width);
    EXPECT_EQ(back.indices, block.pixels) << "width " << width;
  }
  std::filesystem::remove(file);
}

// The picture is put in place whole: what stood under the name, a link to
// someone's file included, is replaced, never written through.
TEST(PngWriter, ReplacesWhatHasTheNameAndNeverWritesThroughALink) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "png_writer_link";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "theirs.txt") << "their own file";
  std::filesystem::create_symlink(folder / "theirs.txt", folder / "shot.png");
  writePng(folder / "shot.png", ImageBlock{2, 1, {1, 2}}, kVgaPalette);
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "shot.png"));
  EXPECT_EQ(readIndexedPng(folder / "shot.png").indices, (std::vector<std::uint8_t>{1, 2}));
  std::ifstream theirs(folder / "theirs.txt");
  std::string text;
  std::getline(theirs, text);
  EXPECT_EQ(text, "their own file");
  std::filesystem::remove_all(folder);
}

// An RGB picture in the 32-bit layout, read back as RGB bytes with its colour
// type: grey pictures as grey, any other as RGB, both pixel for pixel. The
// stride is wider than the row and the top byte of each word is not read.
TEST(PngWriter, RgbPicturesReadBackPixelForPixel) {
  constexpr int kWidth = 37, kHeight = 11, kStride = kWidth * 4 + 12;
  for (const bool grey : {true, false}) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kStride) * kHeight, 0xEE);
    std::vector<std::uint8_t> expected;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const auto v = static_cast<std::uint8_t>(x * 7 + y * 13);
        const std::uint8_t r = v, g = grey ? v : static_cast<std::uint8_t>(v ^ 0x55), b = v;
        const std::uint32_t word = 0xAB000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
        std::memcpy(pixels.data() + static_cast<size_t>(y) * kStride + x * 4, &word, 4);
        expected.insert(expected.end(), {r, g, b});
      }
    }
    const std::string bytes = rgbPng(kWidth, kHeight, pixels.data(), kStride);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    EXPECT_EQ(image.format & PNG_FORMAT_FLAG_COLOR, grey ? 0u : PNG_FORMAT_FLAG_COLOR);
    EXPECT_EQ(image.width, static_cast<png_uint_32>(kWidth));
    EXPECT_EQ(image.height, static_cast<png_uint_32>(kHeight));
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> read(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr));
    EXPECT_EQ(read, expected) << (grey ? "grey" : "colour");
  }
}

}  // namespace
}  // namespace noctavel
