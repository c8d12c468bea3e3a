#pragma once
// Fixed-length catalogue text: exactly N single-byte characters (code page
// 437), padded on the right with blanks, as the catalogue records hold them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/blanks.h"

namespace noctavel {

template <std::size_t N>
class FixedText {
public:
  FixedText() { chars_.fill(' '); }
  explicit FixedText(std::string_view text) { assign(text); }

  // Copies the text, cut to N characters or blank-padded to N.
  void assign(std::string_view text) {
    const std::size_t length = std::min(text.size(), N);
    std::copy_n(text.data(), length, chars_.data());
    std::fill(chars_.begin() + static_cast<std::ptrdiff_t>(length), chars_.end(), ' ');
  }
  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  // All N characters, blanks included.
  std::string_view view() const { return {chars_.data(), N}; }
  // The text without its trailing blanks.
  std::string_view trimmed() const { return withoutTrailingBlanks(view()); }
  std::string str() const { return std::string(view()); }

  static constexpr std::size_t size() { return N; }
  char operator[](std::size_t i) const { return chars_[i]; }

  bool operator==(const FixedText&) const = default;

private:
  std::array<char, N> chars_;
};

}  // namespace noctavel
