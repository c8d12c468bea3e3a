#pragma once
// The text area of the information box below the chart.

#include <string>

#include "screen/screen.h"

namespace noctavel {

inline constexpr int kPanelFirstRow = 47;
inline constexpr int kPanelLastRow = 56;
inline constexpr int kPanelColumn = 3;

// 47 blanks at column 3 of every panel row, in the current text colours.
inline void blankInformationPanel(Screen& screen) {
  for (int row = kPanelFirstRow; row <= kPanelLastRow; ++row) screen.printAt(row, kPanelColumn, std::string(47, ' '));
}

}  // namespace noctavel
