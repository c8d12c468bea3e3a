/*
 * Tests the memory image format in which the program keeps its pictures, and then the picture
 * files themselves. The first half encodes a small made-up picture, damages single header fields
 * or cuts bytes off, and checks which error decodeMemoryImage reports. The second half reads the
 * panel and planisphere files from the test data directory and checks the sizes and colours that
 * the drawing and clicking code relies on.
 */
#include "scopes/memory_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/planisphere.h"
#include "common/errors.h"
#include "screen/framebuffer.h"
#include "star_file_writer.h"

namespace noctavel {
namespace {

using test_support::readBytes;

// Since 7 and 16 have no common factor, the 13 pixels of a test row all have different colours, so
// a swapped or shifted pixel changes the picture. Pixel (1, 0) has colour 7 and (3, 1) has 24 % 16
// = 8.
ImageBlock checkerboard(int width, int height) {
  ImageBlock block;
  block.width = width;
  block.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) block.pixels.push_back(static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
  }
  return block;
}

// Gives 0 when decoding succeeds, which lets the table of cases list good and bad input side by
// side. Exceptions of other types pass through and fail the test.
int decodeError(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
  try {
    decodeMemoryImage(bytes, limit);
  } catch (const RuntimeError& error) {
    return error.code();
  }
  return 0;
}

TEST(MemoryImage, APictureRoundTrips) {
  // A width of 13 is not a multiple of 8, so each planar row ends in a partly used byte, and those
  // spare bits must not come back as pixels.
  const ImageBlock picture = checkerboard(13, 5);
  const std::vector<std::uint8_t> bytes = encodeMemoryImage(picture);
  EXPECT_EQ(bytes[0], 0xFD);
  EXPECT_EQ(bytes.size(), kMemoryImageHeaderSize + planarSize(13, 5));
  const ImageBlock back = decodeMemoryImage(bytes, kPanelPictureLimit);
  EXPECT_EQ(back.width, 13);
  EXPECT_EQ(back.height, 5);
  EXPECT_EQ(back.pixels, picture.pixels);
}

TEST(MemoryImage, BadFilesAreReportedNeverReadBeyond) {
  const std::vector<std::uint8_t> good = encodeMemoryImage(checkerboard(13, 5));
  const std::size_t length = good.size() - kMemoryImageHeaderSize;
  auto withLength = [&](std::size_t n) {
    std::vector<std::uint8_t> bytes = good;
    // The length is stored low byte first in bytes 5 and 6, so only the claim changes and the data
    // stays as it was.
    bytes[5] = static_cast<std::uint8_t>(n & 0xFF);
    bytes[6] = static_cast<std::uint8_t>(n >> 8);
    return bytes;
  };
  auto withTag = [&](std::uint8_t tag) {
    std::vector<std::uint8_t> bytes = good;
    bytes[0] = tag;
    return bytes;
  };
  auto withWidth = [&](int width) {
    std::vector<std::uint8_t> bytes = good;
    // The width is stored the same way in bytes 7 and 8.
    bytes[7] = static_cast<std::uint8_t>(width & 0xFF);
    bytes[8] = static_cast<std::uint8_t>(width >> 8);
    return bytes;
  };
  // Each case breaks one thing in a good file. The order of the checks shows in the length 0xFFFF:
  // it is beyond both the file and the limit, yet the limit's error is expected, so the limit has
  // to be tested first. Running out of bytes is a read past the end; fields that contradict each
  // other are a corrupt file.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::size_t limit;
    int code;
  } cases[] = {
      {"empty", {}, kPanelPictureLimit, ErrorCode::kReadPastEndOfFile},
      {"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 6), kPanelPictureLimit,
       ErrorCode::kReadPastEndOfFile},
      {"block cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1), kPanelPictureLimit,
       ErrorCode::kReadPastEndOfFile},
      {"length beyond the file", withLength(length + 1), kPanelPictureLimit, ErrorCode::kReadPastEndOfFile},
      {"length beyond the limit", good, length - 1, ErrorCode::kCorruptFile},
      {"largest length beyond the limit", withLength(0xFFFF), kPanelPictureLimit, ErrorCode::kCorruptFile},
      {"not a memory image", withTag(0xFE), kPanelPictureLimit, ErrorCode::kCorruptFile},
      {"block larger than its length", withLength(length - 1), kPanelPictureLimit, ErrorCode::kCorruptFile},
      {"block wider than the screen", withWidth(641), kPanelPictureLimit, ErrorCode::kCorruptFile},
      {"exactly at the limit", good, length, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeError(c.bytes, c.limit), c.code) << c.what;
}

TEST(MemoryImage, AMissingFileIsFileNotFound) {
  try {
    readMemoryImage("/nonexistent/scopes.grh", kPanelPictureLimit);
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
}

// ------------------------------------------------- the shipped pictures

std::filesystem::path dataFile(const char* name) { return std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / name; }

TEST(PanelPicture, FitsTheSpaceTheProgramKeepsForIt) {
  const std::vector<std::uint8_t> bytes = readBytes(dataFile("scopes.grh"));
  // Must be fatal, since the header bytes are indexed next.
  ASSERT_GE(bytes.size(), kMemoryImageHeaderSize);
  EXPECT_LE(static_cast<std::size_t>(bytes[5] | bytes[6] << 8), kPanelPictureLimit);
  EXPECT_NO_THROW(readMemoryImage(dataFile("scopes.grh"), kPanelPictureLimit));
}

TEST(PanelPicture, LeavesBothFieldsBlackWithinTheirCircles) {
  // As the side panel draws it: twice, over the dark grey of the chart screen.
  const ImageBlock panel = readMemoryImage(dataFile("scopes.grh"), kPanelPictureLimit);
  Framebuffer screen;
  // With the background in colour 8, a place the picture leaves uncovered can be told from the
  // black of the field.
  screen.clear(8);
  screen.putImage(380, 0, panel, PutMode::Replace);
  // The copies are 201 rows apart but the circles only 200, so the second circle's centre is row
  // 99 of the picture where the first one's is row 100. The black area has to cover both.
  screen.putImage(380, 201, panel, PutMode::Replace);
  for (const int centreY : {100, 300}) {
    for (int y = centreY - 95; y <= centreY + 95; ++y) {
      for (int x = 405; x <= 595; ++x) {
        // Only points within 95 pixels of the centre count; the corners of the square belong to
        // the frame.
        if ((x - 500) * (x - 500) + (y - centreY) * (y - centreY) > 95 * 95) continue;
        ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
      }
    }
    // Framed all round: every way out of the field meets a frame colour
    // before the dark grey.
    for (int step = 0; step < 16; ++step) {
      const double angle = step * 3.14159265 / 8;
      bool framed = false;
      // Walks outwards in half-pixel steps, short enough not to jump over a frame line one pixel
      // wide, and stops at the first frame colour.
      for (double r = 95; r <= 105 && !framed; r += 0.5) {
        const int colour = screen.pixel(static_cast<int>(std::lround(500 + r * std::cos(angle))),
                                        static_cast<int>(std::lround(centreY + r * std::sin(angle))));
        framed = colour != 0 && colour != 8;
      }
      EXPECT_TRUE(framed) << "field " << centreY << ", direction " << step;
    }
  }
}

TEST(PlanispherePictures, AreHalvesOfTheWholeScreenWidthWithinTheirSpace) {
  for (const char* name : {"GRAPHIC5.GRP", "GRAPHIC6.GRP"}) {
    const ImageBlock half = readMemoryImage(dataFile(name), planisphere::kPictureLimit);
    // The two halves are stacked into one picture, so they must share the full width and the exact
    // height at which the second one starts.
    EXPECT_EQ(half.width, 640) << name;
    EXPECT_EQ(half.height, planisphere::kHalfHeight) << name;
  }
}

}  // namespace
}  // namespace noctavel
