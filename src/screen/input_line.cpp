#include "screen/input_line.h"

#include <algorithm>

#include "common/blanks.h"
#include "common/number_text.h"

namespace noctavel {

namespace {
bool editable(int code, int mode) {
  const bool numeric = code == ' ' || code == '-' || code == '+' || code == '.' || (code >= '0' && code <= ':');
  const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
  const bool zoneName = mode == kZoneNameInput && (code == '/' || code == '_');
  return numeric || zoneName || (letter && mode != kNumericInput);
}

void placeCursor(Screen& screen, int row, int column) {
  // The cursor is never shown; a field running off the grid just leaves it.
  if (row >= 1 && row <= screen.textRows() && column >= 1 && column <= 80) screen.setCursor(row, column);
}
}  // namespace

float inputLine(Screen& screen, int mode, std::string& field, int row, int column) {
  const int length = static_cast<int>(field.size());
  int p = std::clamp(screen.cursorColumn() - column + 1, 1, std::max(length, 1));
  // A full field (p past its last position) takes no more characters: it
  // waits for Enter, Esc or Backspace, so that typing beyond it never
  // answers the next question.
  while (true) {
    placeCursor(screen, row, column + p - 1);
    const std::string key = screen.pollKey();
    if (key.empty()) continue;
    // Keys of two characters (code 0 and a scan code) match nothing below.
    const int code = key.size() == 1 ? static_cast<unsigned char>(key[0]) : -static_cast<unsigned char>(key[1]);
    if (code == 8) {
      --p;
      if (p >= 1) {
        field[p - 1] = ' ';
        screen.printAt(row, column + p, " ");
      }
      p = std::max(p, 1);
    } else if (code == 13 || code == 27) {
      break;
    } else if (editable(code, mode) && p <= length) {
      field[p - 1] = static_cast<char>(code);
      screen.printAt(row, column + p, std::string(1, static_cast<char>(code)));
      ++p;
    }
  }
  field = rightTrimmed(field);
  const auto number = parseLeadingNumber(field);
  return number ? static_cast<float>(number->value) : 0.0f;
}

}  // namespace noctavel
