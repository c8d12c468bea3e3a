// draw-icon DATA_DIR OUT.png SIZE: the program's desktop icon from the
// telescope panel picture and the northern planisphere of the data directory.

#include <png.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "chart/planisphere.h"
#include "eyepiece_icon.h"
#include "scopes/memory_image.h"

namespace {

using namespace noctavel;

// Writes 8-bit RGBA rows, top row first. The unique_ptr closes the file on the throwing paths too.
void writeRgbaPng(const std::filesystem::path& file, const RgbaImage& image) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, which then returns nonzero. The jump
  // point must therefore be set before the first write call; failed allocations share the same
  // cleanup.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed on " + file.string());
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(&image.rgba[static_cast<size_t>(y) * image.width * 4]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  const std::string_view sizeText = argc == 4 ? argv[3] : "";
  // With a wrong argument count sizeText is empty, from_chars reports an error, and the usage text
  // follows. Passing this test thus also means that argv[1] and argv[2] exist.
  if (std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size).ec != std::errc() || size < 16) {
    std::fprintf(stderr, "usage: draw-icon DATA_DIR OUT.png SIZE\n");
    return 2;
  }
  try {
    const std::filesystem::path data = argv[1];
    // Both pictures are read and the icon is drawn before writeRgbaPng opens the output, so an
    // unreadable input leaves an existing icon untouched. Exit status 1 marks such failures, 2 a
    // wrong command line.
    const ImageBlock panel = readMemoryImage(data / "scopes.grh", kPanelPictureLimit);
    const ImageBlock sky = readMemoryImage(data / "GRAPHIC5.GRP", planisphere::kPictureLimit);
    // The northern planisphere's left half, around the winter stars.
    writeRgbaPng(argv[2], drawEyepieceIcon(panel, sky, sky.width / 4 - 20, sky.height / 2 + 20, size));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "draw-icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
