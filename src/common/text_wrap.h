#pragma once
// Fitting a text into a few rows of a window or box.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace noctavel {

// The text cut into at most `rows` lines of at most `width` characters:
// broken after the last blank that fits (the blank is dropped), a word longer
// than a line broken where the line ends. When the words need more rows than
// there are, the text is cut at every `width` characters instead, and what
// still does not fit is left out. Trailing blanks of each line are removed.
std::vector<std::string> wrapText(std::string_view text, std::size_t width, std::size_t rows);

}  // namespace noctavel
