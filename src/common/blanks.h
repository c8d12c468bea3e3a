#pragma once
// Blanks around catalogue and screen texts (blanks only; other characters,
// tabs included, are kept).

#include <string>
#include <string_view>

namespace noctavel {

inline std::string blanks(int count) { return std::string(static_cast<std::size_t>(count > 0 ? count : 0), ' '); }

inline std::string_view withoutTrailingBlanks(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

inline std::string rightTrimmed(std::string_view text) { return std::string(withoutTrailingBlanks(text)); }

inline std::string trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : rightTrimmed(text.substr(start));
}

}  // namespace noctavel
