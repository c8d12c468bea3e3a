#pragma once
// Reader for Linux console fonts (PSF version 1 and 2, gzip-compressed or
// plain) with their Unicode tables.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace noctavel::genfont {

// A malformed or unreadable font file.
class FontError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct PsfFont {
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;
  // One bitmap per glyph: height rows of bytesPerRow bytes, bit 7 leftmost.
  std::vector<std::vector<std::uint8_t>> glyphs;
  // Per glyph, the single Unicode characters it stands for, in the font's
  // order (the first is the character the glyph was drawn for). Empty when
  // the font has no Unicode table. Multi-character sequences are left out.
  std::vector<std::vector<char32_t>> unicode;

  bool hasUnicodeTable() const { return !unicode.empty(); }
};

// Parses the uncompressed bytes of a PSF1 or PSF2 file.
PsfFont parsePsf(std::span<const std::uint8_t> data);

// Reads and parses a font file; gzip compression is undone transparently.
PsfFont loadPsf(const std::string& path);

}  // namespace noctavel::genfont
