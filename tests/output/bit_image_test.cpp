#include "output/bit_image.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kEmptyPass = {0x1B, 0x4B, 0x00, 0x00, 0x0D, 0x0A};

TEST(BitImageStream, AnAllBlackScreenSendsEightyEmptyPasses) {
  const Framebuffer screen;
  const std::vector<Bytes> steps = bitImageSteps(screen);
  ASSERT_EQ(steps.size(), 82u);
  EXPECT_EQ(steps.front(), (Bytes{0x1B, 0x33, 0x18}));
  for (int b = 1; b <= 80; ++b) EXPECT_EQ(steps[b], kEmptyPass) << "pass " << b - 1;
  EXPECT_EQ(steps.back(), (Bytes{0x1B, 0x40}));
}

Bytes passWith(int length, int lastByte) {
  Bytes pass = {0x1B, 0x4B, static_cast<std::uint8_t>(length % 256), static_cast<std::uint8_t>(length / 256)};
  pass.insert(pass.end(), static_cast<size_t>(length > 0 ? length - 1 : 0), 0);
  if (length > 0) pass.push_back(static_cast<std::uint8_t>(lastByte));
  pass.push_back(0x0D);
  pass.push_back(0x0A);
  return pass;
}

TEST(BitImageStream, OnePixelLandsInItsPassAndBit) {
  const struct {
    int x, y, colour;
    int pass, length, lastByte;  // length 0: nothing printed anywhere
  } cases[] = {
      {0, 479, 15, 0, 1, 0x80},    // bottom-left corner: first byte, top pin
      {7, 0, 15, 0, 480, 0x01},    // top row: a full pass, bottom pin
      {639, 240, 2, 79, 240, 0x01},
      {12, 479, 10, 1, 1, 0x08},   // shown like light blue, still printed
      {12, 479, 7, 1, 1, 0x08},
      {12, 479, 9, 1, 0, 0},       // light blue is paper
      {12, 479, 8, 1, 0, 0},       // dark grey is paper
      {12, 479, 1, 1, 0, 0},       // blue is paper
  };
  for (const auto& c : cases) {
    Framebuffer screen;
    screen.setPixel(c.x, c.y, c.colour);
    const std::vector<Bytes> steps = bitImageSteps(screen);
    for (int b = 0; b < kBitImagePasses; ++b) {
      const Bytes expected = b == c.pass ? passWith(c.length, c.lastByte) : kEmptyPass;
      EXPECT_EQ(steps[1 + b], expected) << "pixel " << c.x << "," << c.y << " colour " << c.colour << " pass " << b;
    }
  }
}

}  // namespace
}  // namespace noctavel
