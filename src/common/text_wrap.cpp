/*
 * Tries breaking at blanks first and, only if that gives more lines than allowed, starts again
 * from the full text with cuts at a fixed width.
 */
#include "common/text_wrap.h"

#include <algorithm>

#include "common/blanks.h"

namespace noctavel {

namespace {

std::vector<std::string> wrapAtBlanks(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  text = withoutTrailingBlanks(text);
  while (!text.empty()) {
    std::size_t take = text.size();
    if (take > width) {
      // Looks one character past the width, so a word that exactly fills the line stays whole:
      // "hello world" at width 5 finds the blank at 5 and takes "hello".
      const std::size_t blank = text.substr(0, width + 1).find_last_of(' ');
      take = blank == std::string_view::npos || blank == 0 ? width : blank;
    }
    lines.push_back(rightTrimmed(text.substr(0, take)));
    text.remove_prefix(take);
    // the next line starts with the next word
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  }
  return lines;
}

std::vector<std::string> cutEvery(std::string_view text, std::size_t width, std::size_t rows) {
  std::vector<std::string> lines;
  text = withoutTrailingBlanks(text);
  while (!text.empty() && lines.size() < rows) {
    const std::size_t take = std::min(width, text.size());
    lines.push_back(rightTrimmed(text.substr(0, take)));
    text.remove_prefix(take);
  }
  return lines;
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, std::size_t width, std::size_t rows) {
  // A width of 0 would take nothing per round and keep wrapAtBlanks looping forever.
  if (width == 0 || rows == 0) return {};
  std::vector<std::string> lines = wrapAtBlanks(text, width);
  if (lines.size() <= rows) return lines;
  return cutEvery(text, width, rows);
}

}  // namespace noctavel
