#pragma once
// Letter case of catalogue and file-name texts (ASCII letters only; the other
// code page 437 characters have no case here).

#include <algorithm>
#include <string>
#include <string_view>

namespace noctavel {

inline char upperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperCase(c);
  return out;
}

inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperCase(x) == upperCase(y); });
}

}  // namespace noctavel
