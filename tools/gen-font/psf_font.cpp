/*
 * Turns the bytes of a PSF font, gzip-compressed or plain, into a PsfFont. loadPsf inflates the
 * file into memory and hands the bytes to parsePsf, which picks parsePsf1 or parsePsf2 by the
 * leading magic bytes. Both parsers check the header, copy the bitmaps through readGlyphs and only
 * then read the Unicode table, because the table readers size their result from font.glyphs and
 * start where the bitmaps end. Bad input at any stage ends in a FontError, to which loadPsf adds
 * the path.
 */
#include "psf_font.h"

#include <zlib.h>

#include <memory>

namespace noctavel::genfont {

namespace {

constexpr std::uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTab = 0x02;
constexpr std::uint8_t kPsf1ModeHasSeq = 0x04;
constexpr std::uint16_t kPsf1Separator = 0xFFFF;
constexpr std::uint16_t kPsf1StartSeq = 0xFFFE;
constexpr std::uint32_t kPsf2HasUnicodeTable = 0x01;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2StartSeq = 0xFE;
// Far beyond any console font; keeps a hostile header from asking for
// gigabytes.
constexpr std::uint32_t kMaxGlyphs = 65536;
constexpr std::uint32_t kMaxSide = 256;
constexpr size_t kMaxFileSize = 64 * 1024 * 1024;

// Needs offset + 3 to lie inside data; parsePsf2 makes sure of that by demanding 32 bytes first.
// The top byte is widened to unsigned before the shift, since a value of 0x80 or more would
// otherwise land in the sign bit of an int.
std::uint32_t readLe32(std::span<const std::uint8_t> data, size_t offset) {
  return data[offset] | (data[offset + 1] << 8) | (data[offset + 2] << 16) |
         (static_cast<std::uint32_t>(data[offset + 3]) << 24);
}

void readGlyphs(PsfFont& font, std::span<const std::uint8_t> data, size_t offset, std::uint32_t count,
                size_t glyphSize) {
  // Dividing the remaining bytes, rather than multiplying count by glyphSize, cannot overflow.
  // glyphSize must not be zero, which both parsers rule out by rejecting a zero height or width.
  // With 511 bytes left and 2-byte glyphs, 511 / 2 = 255 is less than 256, so the font is refused.
  if (data.size() < offset || (data.size() - offset) / glyphSize < count) {
    throw FontError("font data ends inside its glyph bitmaps");
  }
  font.glyphs.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto* start = data.data() + offset + i * glyphSize;
    font.glyphs.emplace_back(start, start + glyphSize);
  }
}

// PSF1 table: per glyph, little-endian 16-bit code points, sequences after
// 0xFFFE, the entry ended by 0xFFFF.
void readPsf1Table(PsfFont& font, std::span<const std::uint8_t> data, size_t offset) {
  // One entry per glyph, even if it stays empty, so unicode[i] always belongs to glyphs[i].
  font.unicode.resize(font.glyphs.size());
  for (auto& entry : font.unicode) {
    bool inSequences = false;
    for (;;) {
      // The subtraction cannot wrap: readGlyphs has proved that the bitmaps fit, and offset moves
      // by 2 only after this check.
      if (data.size() - offset < 2) throw FontError("font data ends inside its Unicode table");
      const std::uint16_t value = data[offset] | (data[offset + 1] << 8);
      offset += 2;
      if (value == kPsf1Separator) break;
      // Once a sequence starts, the rest of the entry is skipped up to the separator, as single
      // characters come before sequences.
      if (value == kPsf1StartSeq) inSequences = true;
      else if (!inSequences) entry.push_back(value);
    }
  }
}

// Decodes one UTF-8 character of a PSF2 table entry.
char32_t readTableUtf8(std::span<const std::uint8_t> data, size_t& offset) {
  const std::uint8_t lead = data[offset++];
  // The count of leading one bits gives the number of continuation bytes; -1 marks a byte that
  // cannot start a character.
  int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) throw FontError("malformed UTF-8 in the font's Unicode table");
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
  // bytes. For E2 95 94, cp goes from 0x02 to 0x95 to 0x2554.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (offset >= data.size() || (data[offset] & 0xC0) != 0x80) {
      throw FontError("malformed UTF-8 in the font's Unicode table");
    }
    cp = (cp << 6) | (data[offset++] & 0x3F);
  }
  return cp;
}

// PSF2 table: per glyph, UTF-8 characters, sequences after 0xFE, the entry
// ended by 0xFF.
void readPsf2Table(PsfFont& font, std::span<const std::uint8_t> data, size_t offset) {
  font.unicode.resize(font.glyphs.size());
  for (auto& entry : font.unicode) {
    bool inSequences = false;
    for (;;) {
      if (offset >= data.size()) throw FontError("font data ends inside its Unicode table");
      const std::uint8_t byte = data[offset];
      // Neither 0xFF nor 0xFE can occur in UTF-8, so both markers can be tested before decoding.
      if (byte == kPsf2Separator) {
        ++offset;
        break;
      }
      if (byte == kPsf2StartSeq) {
        ++offset;
        inSequences = true;
        continue;
      }
      // Characters inside a sequence are decoded too, although dropped, so that offset moves past
      // them and malformed bytes are still noticed.
      const char32_t cp = readTableUtf8(data, offset);
      if (!inSequences) entry.push_back(cp);
    }
  }
}

PsfFont parsePsf1(std::span<const std::uint8_t> data) {
  if (data.size() < 4) throw FontError("PSF1 header is truncated");
  const std::uint8_t mode = data[2];
  PsfFont font;
  font.width = 8;
  font.height = data[3];
  font.bytesPerRow = 1;
  if (font.height == 0) throw FontError("PSF1 font has zero glyph height");
  const std::uint32_t count = (mode & kPsf1Mode512) ? 512 : 256;
  readGlyphs(font, data, 4, count, font.height);
  if (mode & (kPsf1ModeHasTab | kPsf1ModeHasSeq)) readPsf1Table(font, data, 4 + count * font.height);
  return font;
}

PsfFont parsePsf2(std::span<const std::uint8_t> data) {
  if (data.size() < 32) throw FontError("PSF2 header is truncated");
  const std::uint32_t headerSize = readLe32(data, 8);
  const std::uint32_t flags = readLe32(data, 12);
  const std::uint32_t count = readLe32(data, 16);
  const std::uint32_t glyphSize = readLe32(data, 20);
  const std::uint32_t height = readLe32(data, 24);
  const std::uint32_t width = readLe32(data, 28);
  // These limits also keep the later arithmetic small: a row is at most 32 bytes and a glyph at
  // most 8192.
  if (headerSize < 32 || count == 0 || count > kMaxGlyphs || width == 0 || width > kMaxSide || height == 0 ||
      height > kMaxSide) {
    throw FontError("PSF2 header has impossible values");
  }
  PsfFont font;
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  // Rows are padded to whole bytes, so a width of 10 takes (10 + 7) / 8 = 2 bytes.
  font.bytesPerRow = static_cast<int>((width + 7) / 8);
  if (glyphSize != static_cast<std::uint32_t>(font.bytesPerRow) * height) {
    throw FontError("PSF2 glyph size does not match its width and height");
  }
  readGlyphs(font, data, headerSize, count, glyphSize);
  if (flags & kPsf2HasUnicodeTable) readPsf2Table(font, data, headerSize + static_cast<size_t>(count) * glyphSize);
  return font;
}

}  // namespace

PsfFont parsePsf(std::span<const std::uint8_t> data) {
  if (data.size() >= 2 && data[0] == kPsf1Magic[0] && data[1] == kPsf1Magic[1]) return parsePsf1(data);
  if (data.size() >= 4 && data[0] == kPsf2Magic[0] && data[1] == kPsf2Magic[1] && data[2] == kPsf2Magic[2] &&
      data[3] == kPsf2Magic[3]) {
    return parsePsf2(data);
  }
  throw FontError("not a PSF1 or PSF2 font");
}

PsfFont loadPsf(const std::string& path) {
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), &gzclose);
  if (!file) throw FontError(path + ": cannot open");
  std::vector<std::uint8_t> data;
  std::uint8_t buffer[16384];
  for (;;) {
    const int n = gzread(file.get(), buffer, sizeof buffer);
    if (n < 0) throw FontError(path + ": cannot read (corrupt gzip data?)");
    if (n == 0) break;
    data.insert(data.end(), buffer, buffer + n);
    // The limit counts inflated bytes, so a small archive that expands enormously is stopped
    // within one buffer of it.
    if (data.size() > kMaxFileSize) throw FontError(path + ": too large for a console font");
  }
  // A gzip stream cut short can end the loop with a plain 0 from gzread; only gzerror then tells
  // it from a complete file.
  int status = Z_OK;
  const char* message = gzerror(file.get(), &status);
  if (status != Z_OK) throw FontError(path + ": cannot read: " + message);
  try {
    return parsePsf(data);
  } catch (const FontError& e) {
    throw FontError(path + ": " + e.what());
  }
}

}  // namespace noctavel::genfont
