#pragma once
// Tidying of the names the sources give, so that they fit the catalogue's
// single-byte text columns: Greek letters are spelt out, typographic quotes
// become ASCII ones, invisible marks go, runs of blanks shrink to one. Lengths count characters (UTF-8
// code points), as each becomes one byte of code page 437 in the database.

#include <cstddef>
#include <string>
#include <string_view>

namespace noctavel::extract {

std::string tidyName(std::string_view utf8);

std::size_t characterCount(std::string_view utf8);

// The text cut to at most `width` characters, at the last blank that keeps a
// whole word when there is one.
std::string cutToWidth(std::string_view utf8, std::size_t width);

// In the alternative-name, type, class and size columns a '-' ends the text the
// information pages show, so names there carry a blank and ranges a '/'.
std::string dashesReplaced(std::string_view text, char replacement);

std::string capitalised(std::string text);

}  // namespace noctavel::extract
