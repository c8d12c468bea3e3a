#include "screen/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace noctavel {
namespace {

TEST(Framebuffer, FloodFillStopsAtTheBorderColour) {
  Framebuffer f;
  f.drawCircle(100, 100, 5, 14);
  // Fill and border share colour 14 here, so the fill has to stop at pixels that already have its
  // own colour.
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

TEST(Framebuffer, AFilledDiscIsWhatTheFloodFillsOnAnEmptyScreen) {
  // Every radius the star discs use (and more, to the largest whose rows
  // are kept), centres on the screen and against its edges, and discs that
  // just touch the first or last row and column or just cross them: the
  // same pixels, on a background of other colours.
  for (int radius = 0; radius <= 32; ++radius) {
    const int r = radius;
    for (const auto& [x, y] : {std::pair{100, 100}, {0, 50}, {2, 0}, {639, 479}, {637, 3}, {320, 478},
                               {r, r}, {639 - r, 479 - r}, {r - 1, 200}, {300, 480 - r}}) {
      Framebuffer flooded, filled;
      for (Framebuffer* f : {&flooded, &filled}) {
        f->fillBox(0, 0, 639, 479, 3);
        f->drawLine(x - 20, y, x + 20, y, 9);
        f->drawCircle(x, y, radius, 12);
      }
      flooded.floodFill(x, y, 12, 12);
      filled.fillDisc(x, y, radius, 12);
      EXPECT_EQ(flooded.pixels(), filled.pixels()) << "radius " << radius << " at " << x << "," << y;
    }
  }
}

TEST(Framebuffer, AFilledDiscIsWholeOverItsOwnColour) {
  // A companion of the same colour drawn first, on the disc's centre: a
  // flood from there does nothing, the disc is filled all the same.
  Framebuffer f;
  f.drawCircle(101, 100, 1, 10);
  f.floodFill(101, 100, 10, 10);
  f.drawCircle(100, 100, 5, 10);
  f.fillDisc(100, 100, 5, 10);
  Framebuffer alone;
  alone.drawCircle(100, 100, 5, 10);
  alone.floodFill(100, 100, 10, 10);
  for (int y = 94; y <= 106; ++y)
    for (int x = 94; x <= 106; ++x) EXPECT_EQ(f.pixel(x, y), alone.pixel(x, y)) << x << "," << y;
}

TEST(Framebuffer, DrawingOffTheScreenIsClipped) {
  Framebuffer f;
  f.drawLine(-1000, -5, 2000, 5, 15);
  f.fillBox(630, 470, 700, 500, 4);
  // The radius is far beyond the range of an int, and the flood fill below starts outside the
  // screen; both calls must simply return.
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
  // Overlay combines with the 8 already on the screen: 8 | 1 is 9 and 8 | 7 is 15. Replace then
  // ignores what was there and leaves 1.
  f.putImage(0, 0, *decoded, PutMode::Overlay);
  EXPECT_EQ(f.pixel(0, 0), 9);
  EXPECT_EQ(f.pixel(1, 0), 15);
  f.putImage(0, 0, *decoded, PutMode::Replace);
  EXPECT_EQ(f.pixel(0, 0), 1);
}

// Every colour at every pixel of a plane byte, in rows of whole bytes and in
// rows whose last byte is part used; and one picture spelt out plane by plane.
TEST(ImageBlock, PlanarPicturesDecodePixelForPixel) {
  for (const int width : {1, 8, 13, 16, 67}) {
    ImageBlock block{width, 3, {}};
    for (int i = 0; i < width * 3; ++i) block.pixels.push_back(static_cast<std::uint8_t>((i * 7 + i / 16) % 16));
    const auto decoded = decodePlanar(encodePlanar(block));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, block.pixels) << "width " << width;
  }
  // 10 x 1: planes 0..3, two bytes each.
  const std::vector<std::uint8_t> planar = {10, 0, 1, 0, 0x81, 0x40, 0x01, 0x80, 0xFF, 0x00, 0x00, 0xC0};
  const auto decoded = decodePlanar(planar);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, (std::vector<std::uint8_t>{5, 4, 4, 4, 4, 4, 4, 7, 10, 9}));
}

TEST(ImageBlock, ShortOrOversizedBytesAreRefused) {
  const std::vector<std::uint8_t> header = {9, 0, 9, 0, 1, 2};
  EXPECT_FALSE(decodePlanar(header));
  const std::vector<std::uint8_t> huge = {0xFF, 0xFF, 1, 0};
  EXPECT_FALSE(decodePlanar(huge));
}

}  // namespace
}  // namespace noctavel
