/*
 * Builds the whole table in memory, checking cells and row lengths on the way, so that a bad table
 * throws before writeFileWhole is called.
 */
#include "tsv_writer.h"

#include "atomic_file.h"

#include <stdexcept>

namespace noctavel::extract {

namespace {
void appendCells(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Cells are written without quotes or escapes, so one of these characters would shift the
    // columns or split the row.
    if (cells[i].find_first_of("\t\r\n") != std::string::npos) {
      throw std::runtime_error("cell with a tab or line end: " + cells[i]);
    }
    if (i > 0) out += '\t';
    out += cells[i];
  }
  out += '\n';
}
}  // namespace

std::string tsvText(const std::filesystem::path& file, const TsvTable& table) {
  std::string out;
  for (const std::string& line : table.header) out += "# " + line + "\n";
  appendCells(out, table.columns);
  for (const auto& row : table.rows) {
    // The column names set the length of each row; `file` serves only for this message.
    if (row.size() != table.columns.size()) {
      throw std::runtime_error(file.string() + ": row of " + std::to_string(row.size()) + " cells, expected " +
                               std::to_string(table.columns.size()));
    }
    appendCells(out, row);
  }
  return out;
}

void writeTsv(const std::filesystem::path& file, const TsvTable& table) { writeFileWhole(file, tsvText(file, table)); }

}  // namespace noctavel::extract
