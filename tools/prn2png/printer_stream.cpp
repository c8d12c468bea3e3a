/*
 * Replays a printer byte stream onto a growing grid of dots and turns that grid into an image.
 * decodePrinterStream reads one control byte at a time through StreamReader, which holds the
 * position and the end checks, and passes carriage movement and bit images to PageBuilder; escape
 * handles whatever follows an ESC. PageBuilder keeps the print position and line spacing between
 * commands, so the order of the commands decides where dots land. Unknown or cut-off input throws
 * PrinterStreamError instead of being skipped.
 */
#include "printer_stream.h"

#include <algorithm>
#include <string>

namespace noctavel {

namespace {

constexpr std::uint8_t kEsc = 0x1B;

std::string hexByte(std::uint8_t b) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[b >> 4], kDigits[b & 15]};
}

// Cursor over the stream; at_ never passes the end, so the subtraction in take cannot wrap. The
// inside argument names the unfinished command for the error message.
class StreamReader {
public:
  explicit StreamReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool atEnd() const { return at_ >= bytes_.size(); }
  std::size_t offset() const { return at_; }
  std::uint8_t next(const char* inside) {
    if (atEnd()) throw PrinterStreamError(std::string("the stream ends inside ") + inside);
    return bytes_[at_++];
  }
  // Returns a view into the caller's bytes, not a copy, and consumes them as a block, so image
  // data equal to CR, LF or ESC is not taken for a command.
  std::span<const std::uint8_t> take(std::size_t count, const char* inside) {
    if (bytes_.size() - at_ < count) {
      throw PrinterStreamError(std::string("the stream ends inside ") + inside + " (" + std::to_string(count) +
                               " bytes announced, " + std::to_string(bytes_.size() - at_) + " left)");
    }
    const auto part = bytes_.subspan(at_, count);
    at_ += count;
    return part;
  }

private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

class PageBuilder {
public:
  void carriageReturn() { x_ = 0; }
  // Moves down only; the column stays until a carriage return. head_ keeps the units that do not
  // fill a dot row, so three feeds of 1 unit add up to one row.
  void lineFeed() {
    head_ += spacing_;
    if (head_ / kUnitsPerDotRow > kMaxPageHeight) {
      throw PrinterStreamError("the page grows beyond " + std::to_string(kMaxPageHeight) + " dot rows");
    }
  }
  void setSpacing(int units) { spacing_ = units; }
  // Restores the line spacing alone and leaves the print position where it is.
  void reset() { spacing_ = kDefaultLineSpacing; }

  void bitImage(std::span<const std::uint8_t> columns) {
    const int top = head_ / kUnitsPerDotRow;
    // Checked before any dot is set, so the grid cannot outgrow the limits.
    if (x_ + static_cast<long>(columns.size()) > kMaxPageWidth || top + 8 > kMaxPageHeight) {
      throw PrinterStreamError("a bit image reaches beyond " + std::to_string(kMaxPageWidth) + " x " +
                               std::to_string(kMaxPageHeight) + " dots");
    }
    for (std::uint8_t column : columns) {
      for (int pin = 0; pin < 8; ++pin) {
        // Bit 7 is the top pin: a column of 0x81 sets the dots at top and top + 7.
        if (column & (0x80 >> pin)) setDot(x_, top + pin);
      }
      // Blank columns advance too, since they are the gaps within a line.
      ++x_;
    }
    page_.width = std::max(page_.width, x_);
  }

  PrintedPage finish() {
    // Line feeds after the last dot count as paper, while a final image without a line feed still
    // counts through its rows.
    page_.height = std::max(static_cast<int>(page_.rows.size()), head_ / kUnitsPerDotRow);
    return std::move(page_);
  }

private:
  // Rows and columns grow on demand, which leaves untouched rows empty and others ending at their
  // last dot.
  void setDot(int x, int y) {
    if (static_cast<int>(page_.rows.size()) <= y) page_.rows.resize(static_cast<std::size_t>(y) + 1);
    std::vector<bool>& row = page_.rows[static_cast<std::size_t>(y)];
    if (static_cast<int>(row.size()) <= x) row.resize(static_cast<std::size_t>(x) + 1, false);
    row[static_cast<std::size_t>(x)] = true;
  }

  PrintedPage page_;
  int x_ = 0;
  int head_ = 0;  // 1/216 inch from the top of the page
  int spacing_ = kDefaultLineSpacing;
};

void escape(StreamReader& in, PageBuilder& page, std::size_t at) {
  const std::uint8_t command = in.next("an ESC command");
  switch (command) {
    case '@': page.reset(); break;
    case '0': page.setSpacing(27); break;  // 1/8 inch
    case '1': page.setSpacing(21); break;  // 7/72 inch
    case '2': page.setSpacing(kDefaultLineSpacing); break;
    case '3': page.setSpacing(in.next("ESC 3")); break;
    // The operand counts dot rows of 3 units each: ESC A 8 gives 24 units, so consecutive 8-pin
    // bands meet without a gap.
    case 'A': page.setSpacing(3 * in.next("ESC A")); break;
    case 'K': {
      // Low byte first: 0xE0 0x01 announces 224 + 256 = 480 columns, a full default line.
      const std::size_t low = in.next("ESC K"), high = in.next("ESC K");
      page.bitImage(in.take(low + 256 * high, "an ESC K bit image"));
      break;
    }
    default:
      throw PrinterStreamError("unsupported printer command ESC " + hexByte(command) + " (hex) at byte " +
                               std::to_string(at));
  }
}

}  // namespace

PrintedPage decodePrinterStream(std::span<const std::uint8_t> bytes) {
  StreamReader in(bytes);
  PageBuilder page;
  while (!in.atEnd()) {
    // Taken before the byte is consumed, so an error points at the ESC itself rather than at the
    // command after it.
    const std::size_t at = in.offset();
    const std::uint8_t b = in.next("the stream");
    if (b == '\r') page.carriageReturn();
    else if (b == '\n') page.lineFeed();
    else if (b == kEsc) escape(in, page, at);
    else throw PrinterStreamError("unsupported byte " + hexByte(b) + " (hex) at byte " + std::to_string(at));
  }
  return page.finish();
}

ImageBlock pageImage(const PrintedPage& page) {
  ImageBlock image;
  image.width = page.width;
  // An empty stream still gives a picture one row high.
  image.height = std::max(page.height, 1);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 15);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (page.dot(x, y)) image.pixels[static_cast<std::size_t>(y) * image.width + x] = 0;
    }
  }
  return image;
}

}  // namespace noctavel
