/*
 * Checks how small symbol pictures travel from a text of numbers to a block of pixels and back,
 * first on texts built in memory and then on the six built files. parseSymbolText turns text into
 * a SymbolImage, symbolBlock unpacks that into pixels, and formatSymbolFile goes the other way.
 * Failures are told apart by the code of the RuntimeError thrown, so the tests compare codes and
 * not messages. The built files are read from the directory that the NOCTAVEL_TEST_DATA_DIR macro
 * names.
 */
#include "chart/symbol_images.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/errors.h"
#include "star_file_writer.h"

namespace noctavel {
namespace {

// The first two numbers, the width and height, are 9 and each later one equals its index:
// numbers(5) gives "9,9,2,3,4". A value read into the wrong place therefore shows at once.
std::string numbers(int count, const std::string& separator = ",") {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? separator : "") + std::to_string(i == 0 || i == 1 ? 9 : i);
  return text;
}

// Zero stands for a text that parsed; an exception of another type passes through and fails the
// test.
int errorOf(std::string_view text) {
  try {
    parseSymbolText(text);
  } catch (const RuntimeError& error) {
    return error.code();
  }
  return 0;
}

TEST(SymbolText, TakesTheFirst38NumbersWhateverSeparatesThem) {
  // Numbers 5 to 37 follow the first five; what comes after the 38th is not read.
  const SymbolImage image = parseSymbolText("+9,9\r\n-3 4,\t5\n" + numbers(38).substr(10) + ",77,x");
  EXPECT_EQ(image[0], 9);
  EXPECT_EQ(image[2], -3);
  EXPECT_EQ(image[3], 4);
  EXPECT_EQ(image[37], 37);
}

TEST(SymbolText, ReportsShortFilesTextAndOverflow) {
  // The 20 numbers on each side make 41 with the odd one, so these texts are long enough and only
  // the 21st entry can fail. 32768 is one above the 16-bit range, while -32768, checked after the
  // loop, is its lowest value and must pass.
  const struct {
    std::string text;
    int code;
  } cases[] = {
      {"", ErrorCode::kReadPastEndOfFile},
      {numbers(37), ErrorCode::kReadPastEndOfFile},
      {numbers(37, "\r\n") + "\r\n", ErrorCode::kReadPastEndOfFile},
      {numbers(20) + ",twelve," + numbers(20), ErrorCode::kTypeMismatch},
      {numbers(20) + ",1.5," + numbers(20), ErrorCode::kTypeMismatch},
      {numbers(20) + ",-," + numbers(20), ErrorCode::kTypeMismatch},
      {numbers(20) + ",32768," + numbers(20), ErrorCode::kOverflow},
      {numbers(20) + ",-99999999999999999999," + numbers(20), ErrorCode::kOverflow},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.code) << c.text;
  EXPECT_EQ(errorOf(numbers(20) + ",-32768," + numbers(20)), 0);
}

TEST(SymbolText, AMissingFileIsFileNotFound) {
  try {
    readSymbolFile("/nonexistent/galaxy.grp");
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
}

TEST(SymbolImage, APictureRoundTripsThroughItsFileText) {
  ImageBlock picture;
  picture.width = picture.height = kSymbolSize;
  for (int i = 0; i < kSymbolSize * kSymbolSize; ++i) picture.pixels.push_back(static_cast<std::uint8_t>(i % 16));
  const std::string text = formatSymbolFile(picture);
  const ImageBlock back = symbolBlock(parseSymbolText(text));
  EXPECT_EQ(back.width, kSymbolSize);
  EXPECT_EQ(back.height, kSymbolSize);
  EXPECT_EQ(back.pixels, picture.pixels);
}

TEST(SymbolImage, ASizeBeyondThe38NumbersIsCorrupt) {
  // The 36 numbers after the size hold 576 bits, and 17 by 9 pixels in sixteen colours need 612,
  // so 17 is already too wide.
  for (std::int16_t width : {640, 17, -1}) {
    SymbolImage image{};
    image[0] = width;
    image[1] = 9;
    try {
      symbolBlock(image);
      FAIL() << width;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kCorruptFile) << width;
    }
  }
}

// The six files the build ships.
class BuiltSymbolTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BuiltSymbolTest, IsANineByNinePictureCentredOnItsObjectInVisibleColours) {
  const ImageBlock symbol = symbolBlock(readSymbolFile(std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / GetParam()));
  ASSERT_EQ(symbol.width, kSymbolSize);
  ASSERT_EQ(symbol.height, kSymbolSize);
  int left = kSymbolSize, right = -1, top = kSymbolSize, bottom = -1;
  for (int y = 0; y < kSymbolSize; ++y) {
    for (int x = 0; x < kSymbolSize; ++x) {
      const int colour = symbol.at(x, y);
      if (colour == 0) continue;
      // Not the near-black blues and greys, which vanish on the black views.
      EXPECT_TRUE(colour != 1 && colour != 8) << GetParam() << " at " << x << "," << y;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // Without this an empty picture would pass as centred: left stays 9 and right -1, which add up
  // to the expected 8.
  ASSERT_GE(right, 0) << "empty picture";
  EXPECT_EQ(left + right, kSymbolSize - 1) << "not centred across";
  EXPECT_EQ(top + bottom, kSymbolSize - 1) << "not centred up and down";
}

INSTANTIATE_TEST_SUITE_P(Files, BuiltSymbolTest,
                         ::testing::Values("galaxy.grp", "openclus.grp", "globular.grp", "planetar.grp",
                                           "dknebula.grp", "brnebula.grp"));

TEST(BuiltSymbols, EveryKindLooksDifferent) {
  std::set<std::vector<std::uint8_t>> pictures;
  for (const char* name : {"galaxy.grp", "openclus.grp", "globular.grp", "planetar.grp", "dknebula.grp", "brnebula.grp"}) {
    pictures.insert(symbolBlock(readSymbolFile(std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / name)).pixels);
  }
  EXPECT_EQ(pictures.size(), 6u);
}

}  // namespace
}  // namespace noctavel
