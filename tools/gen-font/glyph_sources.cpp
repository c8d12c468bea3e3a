#include "glyph_sources.h"

#include <algorithm>
#include <map>
#include <optional>

#include "screen/cp437.h"

namespace noctavel::genfont {

namespace {

bool isBlank(const Glyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

// Codes whose glyph is blank by nature: NUL, space and no-break space.
bool mayBeBlank(int code) { return code == 0 || code == 32 || code == 255; }

// Prefers a glyph that lists the character first (the one drawn for it) over
// one that lists it later: in a reduced font a later entry may be a stand-in,
// an arrow for a triangle or a single line for a double one. Stand-ins that
// slip through are caught by checkDistinct.
std::optional<size_t> findByUnicode(const PsfFont& font, char32_t cp) {
  std::optional<size_t> standIn;
  for (size_t i = 0; i < font.unicode.size(); ++i) {
    const auto& entry = font.unicode[i];
    if (entry.empty()) continue;
    if (entry.front() == cp) return i;
    if (!standIn && std::find(entry.begin(), entry.end(), cp) != entry.end()) standIn = i;
  }
  return standIn;
}

std::optional<Glyph> findGlyph(const GlyphSource& source, int code) {
  if (source.excludedCodes.count(code)) return std::nullopt;
  const PsfFont& font = *source.font;
  std::optional<size_t> index;
  if (source.lookup == GlyphSource::Lookup::kByCode) {
    if (static_cast<size_t>(code) < font.glyphs.size()) index = code;
  } else {
    index = findByUnicode(font, cp437ToUnicode(static_cast<unsigned char>(code)));
  }
  if (!index) return std::nullopt;
  const Glyph& glyph = font.glyphs[*index];
  if (isBlank(glyph) && !mayBeBlank(code)) return std::nullopt;
  return glyph;
}

void checkSource(const GlyphSource& source, int height) {
  if (source.font->width != 8 || source.font->height != height) {
    throw FontError(source.name + ": glyphs are " + std::to_string(source.font->width) + "x" +
                    std::to_string(source.font->height) + ", need 8x" + std::to_string(height));
  }
  if (source.lookup == GlyphSource::Lookup::kByUnicode && !source.font->hasUnicodeTable()) {
    throw FontError(source.name + ": has no Unicode table");
  }
}

// Every visible character of code page 437 looks different, so two codes
// with one bitmap mean a glyph stands in for another or a table is wrong.
void checkDistinct(const AssembledFont& font, int height) {
  std::map<Glyph, int> firstCode;
  std::string shared;
  for (int code = 1; code <= 254; ++code) {
    if (mayBeBlank(code)) continue;
    const auto [it, inserted] = firstCode.emplace(font.glyphs[code], code);
    if (!inserted) shared += (shared.empty() ? "" : ", ") + std::to_string(it->second) + "/" + std::to_string(code);
  }
  if (!shared.empty()) {
    throw FontError("8x" + std::to_string(height) + " glyphs shared by code page 437 codes " + shared +
                    " (a stand-in glyph or a wrong Unicode table)");
  }
}

}  // namespace

AssembledFont assembleFont(int height, const std::vector<GlyphSource>& sources) {
  for (const auto& source : sources) checkSource(source, height);
  AssembledFont result;
  std::string missing;
  for (int code = 0; code < 256; ++code) {
    bool found = false;
    for (size_t s = 0; s < sources.size() && !found; ++s) {
      if (auto glyph = findGlyph(sources[s], code)) {
        result.glyphs[code] = std::move(*glyph);
        result.sourceIndex[code] = static_cast<int>(s);
        found = true;
      }
    }
    if (found) continue;
    if (mayBeBlank(code)) {
      result.glyphs[code] = Glyph(height, 0);
      result.sourceIndex[code] = -1;
    } else {
      missing += (missing.empty() ? "" : ", ") + std::to_string(code);
    }
  }
  if (!missing.empty()) {
    throw FontError("no 8x" + std::to_string(height) + " glyph for code page 437 code(s) " + missing);
  }
  checkDistinct(result, height);
  return result;
}

}  // namespace noctavel::genfont
