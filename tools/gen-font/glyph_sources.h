#pragma once
// Assembles a 256-glyph code page 437 font from one or more console fonts:
// each code takes its glyph from the first source that has one.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "psf_font.h"

namespace noctavel::genfont {

using Glyph = std::vector<std::uint8_t>;  // one byte per pixel row, bit 7 leftmost

struct GlyphSource {
  enum class Lookup {
    kByCode,     // glyph number = CP437 code
    kByUnicode,  // the glyph whose Unicode table entry lists the code's character
  };
  std::string name;  // for messages
  const PsfFont* font = nullptr;
  Lookup lookup = Lookup::kByCode;
  // Codes this source must not supply (where its own code page differs).
  std::set<int> excludedCodes;
};

struct AssembledFont {
  std::array<Glyph, 256> glyphs;
  std::array<int, 256> sourceIndex{};  // which source supplied each code
};

// Builds the font for `height`-row glyphs. Every code 1..254 other than 32
// must find a glyph with at least one set pixel, and no two of them the same
// bitmap; otherwise throws FontError naming the codes. Throws too when a source is not 8 pixels wide,
// has another height or cannot do its lookup.
AssembledFont assembleFont(int height, const std::vector<GlyphSource>& sources);

}  // namespace noctavel::genfont
