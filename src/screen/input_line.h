#pragma once
// The one-line input editor of every prompt.

#include <string>
#include <string_view>

#include "screen/screen.h"

namespace noctavel {

inline constexpr int kNumericInput = 1;  // any other mode also takes letters
inline constexpr int kZoneNameInput = 3;  // letters, digits and "/" and "_" too ("America/New_York")

// Edits the fixed-length field in place (its length is the length of the text
// passed in; position i shows at column + i of the row) until Enter or Esc.
// A full field refuses further characters and waits for Enter (or Backspace).
// On return the field has its trailing blanks removed; the result is its
// leading number, 0 when it does not start with one.
float inputLine(Screen& screen, int mode, std::string& field, int row, int column);

// A typed yes to an "Is this OK?" question: y or yes, in lower, upper or
// title case (the field as typed, without blanks).
inline bool isYesAnswer(std::string_view answer) {
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes" || answer == "YES";
}

}  // namespace noctavel
