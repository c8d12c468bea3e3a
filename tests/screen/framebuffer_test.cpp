#include "screen/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace noctavel {
namespace {

TEST(Framebuffer, FloodFillStopsAtTheBorderColour) {
  Framebuffer f;
  f.drawCircle(100, 100, 5, 14);
  f.floodFill(100, 100, 14, 14);
  EXPECT_EQ(f.pixel(100, 100), 14);
  EXPECT_EQ(f.pixel(104, 100), 14);
  EXPECT_EQ(f.pixel(106, 100), 0) << "outside the circle";
  EXPECT_EQ(f.pixel(100, 106), 0);
}

TEST(Framebuffer, RadiusZeroIsOnePixelAndFillingItChangesNothingElse) {
  Framebuffer f;
  f.drawCircle(10, 10, 0, 7);
  f.floodFill(10, 10, 7, 7);
  int lit = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) lit += f.pixel(x, y) != 0;
  EXPECT_EQ(lit, 1);
}

TEST(Framebuffer, DrawingOffTheScreenIsClipped) {
  Framebuffer f;
  f.drawLine(-1000, -5, 2000, 5, 15);
  f.fillBox(630, 470, 700, 500, 4);
  f.drawCircle(0, 0, 1e12, 2);
  f.floodFill(-1, -1, 3, 4);
  EXPECT_EQ(f.pixel(639, 479), 4);
  EXPECT_EQ(f.pixel(700, 500), 0);
}

TEST(Framebuffer, ABlockPutWhollyRightOfTheScreenChangesNothing) {
  Framebuffer f;
  f.clear(9);
  const ImageBlock block{1, 4, std::vector<std::uint8_t>(4, 0)};
  f.putImage(641, 187, block, PutMode::Replace);
  f.putImage(700, 0, block, PutMode::Overlay);
  EXPECT_EQ(std::count(f.pixels().begin(), f.pixels().end(), 9), Framebuffer::kWidth * Framebuffer::kHeight);
}

TEST(ImageBlock, OverlayOrsAndReplaceCopiesThePlanarPicture) {
  Framebuffer f;
  f.fillBox(0, 0, 9, 9, 8);
  ImageBlock block{2, 1, {1, 7}};
  const auto decoded = decodePlanar(encodePlanar(block));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, block.pixels);
  f.putImage(0, 0, *decoded, PutMode::Overlay);
  EXPECT_EQ(f.pixel(0, 0), 9);
  EXPECT_EQ(f.pixel(1, 0), 15);
  f.putImage(0, 0, *decoded, PutMode::Replace);
  EXPECT_EQ(f.pixel(0, 0), 1);
}

TEST(ImageBlock, ShortOrOversizedBytesAreRefused) {
  const std::vector<std::uint8_t> header = {9, 0, 9, 0, 1, 2};
  EXPECT_FALSE(decodePlanar(header));
  const std::vector<std::uint8_t> huge = {0xFF, 0xFF, 1, 0};
  EXPECT_FALSE(decodePlanar(huge));
}

}  // namespace
}  // namespace noctavel
