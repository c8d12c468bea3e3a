#include "screen/text_grid.h"

#include <algorithm>

#include "screen/font.h"

namespace noctavel {

// Any count but 60 gives 30 rows. The record is emptied, while the pixels stay.
void TextGrid::setRows(int rows) {
  rows_ = rows == 60 ? 60 : 30;
  cells_.assign(static_cast<size_t>(rows_) * kColumns, TextCell{});
}

void TextGrid::drawCell(Framebuffer& screen, int row, int column, unsigned char ch, int foreground, int background) {
  if (!inside(row, column)) return;
  const int height = cellHeight();
  const int x0 = (column - 1) * 8, y0 = (row - 1) * height;
  screen.drawGlyph(x0, y0, height == 16 ? kFont8x16[ch] : kFont8x8[ch], height, foreground, background);
  at(row, column) = {ch, foreground & 15, background & 15};
}

TextCell TextGrid::cell(int row, int column) const {
  if (!inside(row, column)) return {};
  return cells_[static_cast<size_t>(row - 1) * kColumns + column - 1];
}

std::string TextGrid::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= kColumns; ++column) text += static_cast<char>(cell(row, column).ch);
  return text;
}

// First and last cell lying completely within lo..hi. With size 8, 5..30 gives cells 1 and 2
// (pixels 8 to 23); 5..10 gives first 1 and last 0, an empty range.
std::pair<int, int> TextGrid::wholeCells(int lo, int hi, int size, int count) {
  const int first = std::max(0, (lo + size - 1) / size);
  const int last = std::min(count - 1, (hi + 1) / size - 1);
  return {first, last};
}

void TextGrid::forgetCells(int x1, int y1, int x2, int y2, int background) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  auto [c1, c2] = wholeCells(x1, x2, 8, kColumns);
  auto [r1, r2] = wholeCells(y1, y2, cellHeight(), rows_);
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) at(r + 1, c + 1) = {' ', 0, background & 15};
  }
}

// Unlike forgetCells, this expects sorted corners.
SavedCells TextGrid::saveCells(int x1, int y1, int x2, int y2) const {
  auto [c1, c2] = wholeCells(x1, x2, 8, kColumns);
  auto [r1, r2] = wholeCells(y1, y2, cellHeight(), rows_);
  SavedCells saved;
  saved.firstRow = r1 + 1;
  saved.firstColumn = c1 + 1;
  saved.rows = std::max(0, r2 - r1 + 1);
  saved.columns = std::max(0, c2 - c1 + 1);
  for (int r = 0; r < saved.rows; ++r) {
    for (int c = 0; c < saved.columns; ++c) saved.cells.push_back(cell(saved.firstRow + r, saved.firstColumn + c));
  }
  // Offsets are kept relative to the rectangle's corner so it can move.
  saved.firstRow -= y1 / cellHeight();
  // For x1 = 12 the first whole column is 3, stored as 2; restoring at x = 20 puts it in column 4.
  saved.firstColumn -= x1 / 8;
  return saved;
}

void TextGrid::restoreCells(const SavedCells& saved, int x, int y) {
  // Guards the indexing below against counts that do not match the cells.
  if (saved.cells.size() != static_cast<size_t>(saved.rows) * saved.columns) return;
  const int rowBase = y / cellHeight(), columnBase = x / 8;
  for (int r = 0; r < saved.rows; ++r) {
    for (int c = 0; c < saved.columns; ++c) {
      const int row = rowBase + saved.firstRow + r, column = columnBase + saved.firstColumn + c;
      // Checked for each cell, so a rectangle partly off the grid still restores the part that
      // fits.
      if (inside(row, column)) at(row, column) = saved.cells[static_cast<size_t>(r) * saved.columns + c];
    }
  }
}

}  // namespace noctavel
