#pragma once
// The deep-sky symbol files ("galaxy.grp" and the others): text of decimal
// integers separated by commas, blanks or line ends, whose first 38 taken as
// 16-bit little-endian words form a planar image block (a 9 x 9 picture).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "screen/image_block.h"

namespace noctavel {

inline constexpr int kSymbolWords = 38;
inline constexpr int kSymbolSize = 9;

using SymbolImage = std::array<std::int16_t, kSymbolWords>;

// Throws RuntimeError: read past end of file (62) for fewer than 38 numbers,
// type mismatch (13) for text where a number stands, overflow (6) for a
// number outside 16 bits. Whatever follows the 38th number is not read.
SymbolImage parseSymbolText(std::string_view text);

// As parseSymbolText; file not found (53) when the file cannot be opened.
SymbolImage readSymbolFile(const std::filesystem::path& file);

// The picture of a symbol image. Throws corrupt file (87) when its width and
// height do not fit in the 38 words.
ImageBlock symbolBlock(const SymbolImage& image);

// The file text of a picture of at most 38 words: width and height on the
// first line, then one line per pixel row, CR LF line ends.
std::string formatSymbolFile(const ImageBlock& block);

}  // namespace noctavel
