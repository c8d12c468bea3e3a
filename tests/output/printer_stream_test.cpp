/*
 * Feeds hand-made byte streams to the printer-stream decoder and checks the page it builds, or the
 * error it raises for a stream it cannot take.
 */
#include "printer_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace noctavel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The feeds give 12 + 8 + 8 = 28 rows, as 24 units make 8 rows, so the two images start at rows 12
// and 20. In the first, 0x01 is the bottom pin, at 12 + 7 = 19.
TEST(PrinterStreamDecoder, PlacesPinsByLineSpacingAndColumn) {
  const Bytes stream = {'\r', '\n',                                  // default feed: 12 dot rows
                        0x1B, '3',  24,                              // then 8 rows a line
                        0x1B, 'K',  2,    0, 0x80, 0x01, '\r', '\n',
                        0x1B, 'K',  1,    0, 0xFF, '\r', '\n', 0x1B, '@'};
  const PrintedPage page = decodePrinterStream(stream);
  EXPECT_EQ(page.width, kCarriageDots);
  EXPECT_EQ(page.height, 28);
  EXPECT_TRUE(page.dot(0, 12));  // bit 7 is the top pin
  EXPECT_TRUE(page.dot(1, 19));
  for (int y = 20; y < 28; ++y) EXPECT_TRUE(page.dot(0, y)) << y;
  EXPECT_FALSE(page.dot(0, 13));
  EXPECT_FALSE(page.dot(1, 12));
  EXPECT_FALSE(page.dot(1, 20));
  const ImageBlock image = pageImage(page);
  EXPECT_EQ(image.at(0, 12), 0);
  EXPECT_EQ(image.at(0, 13), 15);
}

TEST(PrinterStreamDecoder, RefusesWhatItCannotRead) {
  // At 12 rows a feed, the 1366th already passes 16384.
  Bytes manyFeeds(20000, '\n');
  Bytes tooWide;  // nine lines' worth of bit image without a carriage return
  // The column count is sent low byte first: 500 is 244 + 1 * 256. Eight images reach 4000 columns
  // and the ninth 4500, past the limit of 4096.
  for (int i = 0; i < 9; ++i) {
    tooWide.insert(tooWide.end(), {0x1B, 'K', 500 % 256, 500 / 256});
    tooWide.insert(tooWide.end(), 500, 0x01);
  }
  const struct {
    Bytes stream;
    const char* message;
  } cases[] = {
      {{'A'}, "unsupported byte 41 (hex) at byte 0"},
      {{'\r', 0x1B, 'x'}, "unsupported printer command ESC 78 (hex) at byte 1"},
      {{0x1B}, "the stream ends inside an ESC command"},
      {{0x1B, 'K', 5, 0, 1, 2}, "ends inside an ESC K bit image (5 bytes announced, 2 left)"},
      {{0x1B, 'K', 0xFF, 0xFF}, "ends inside an ESC K bit image"},
      {manyFeeds, "beyond 16384 dot rows"},
      {tooWide, "reaches beyond 4096 x 16384 dots"},
  };
  for (const auto& c : cases) {
    try {
      decodePrinterStream(c.stream);
      ADD_FAILURE() << c.message;
    } catch (const PrinterStreamError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace noctavel
