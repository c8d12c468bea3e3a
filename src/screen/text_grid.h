#pragma once
// The 80-column text grid over the pixels (30 rows of 8 x 16 cells or 60 rows
// of 8 x 8) and its shadow: for every cell the character last printed there
// and its colours, for text dumps and checks.

#include <string>
#include <vector>

#include "screen/framebuffer.h"

namespace noctavel {

struct TextCell {
  unsigned char ch = ' ';
  int foreground = 0;
  int background = 0;
  bool operator==(const TextCell&) const = default;
};

// The shadow cells lying wholly inside a pixel rectangle, kept with a window's
// saved picture so that closing the window brings its text back too.
struct SavedCells {
  int firstRow = 0, firstColumn = 0, rows = 0, columns = 0;
  std::vector<TextCell> cells;
};

class TextGrid {
public:
  static constexpr int kColumns = 80;

  TextGrid() { setRows(30); }

  void setRows(int rows);  // 30 or 60; the shadow starts blank
  int rows() const { return rows_; }
  int cellHeight() const { return rows_ == 60 ? 8 : 16; }

  // Draws one character cell (1-based row and column); outside the grid it
  // does nothing.
  void drawCell(Framebuffer& screen, int row, int column, unsigned char ch, int foreground, int background);

  TextCell cell(int row, int column) const;
  std::string rowText(int row) const;  // the row's 80 characters, code page 437

  // Cells wholly inside the rectangle are forgotten (blank, background colour).
  void forgetCells(int x1, int y1, int x2, int y2, int background);
  SavedCells saveCells(int x1, int y1, int x2, int y2) const;
  // Puts saved cells back with their top-left pixel at (x, y).
  void restoreCells(const SavedCells& saved, int x, int y);

private:
  bool inside(int row, int column) const { return row >= 1 && row <= rows_ && column >= 1 && column <= kColumns; }
  TextCell& at(int row, int column) { return cells_[static_cast<size_t>(row - 1) * kColumns + column - 1]; }
  // First and last cell index wholly inside [lo, hi] pixels for a cell size.
  static std::pair<int, int> wholeCells(int lo, int hi, int size, int count);

  int rows_ = 30;
  std::vector<TextCell> cells_;
};

}  // namespace noctavel
