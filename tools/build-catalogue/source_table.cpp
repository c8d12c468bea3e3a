/*
 * Reads tab-separated text into memory and gives checked access to it. `parse` takes the first
 * line that is neither empty nor a comment as the column names and holds every later row to that
 * number of cells. A position from `column` is therefore valid in every row of the same table, and
 * callers index `cells` with it directly. Columns are found by name, so their order in the file is
 * free.
 */
#include "source_table.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace noctavel::catalogue_build {

namespace {
// Gives one cell more than there are tabs, keeping empty ones: a tab at the end of the line yields
// an empty last cell, and a line without tabs yields one cell.
std::vector<std::string> splitTabs(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}
}  // namespace

std::string readSourceBytes(const std::filesystem::path& file) {
  // Binary mode leaves line ends as they are; `parse` removes the carriage returns. An empty file
  // gives an empty string, which `parse` refuses for want of column names.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw SourceError("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

SourceTable SourceTable::read(const std::filesystem::path& file) {
  return parse(readSourceBytes(file), file.filename().string());
}

SourceTable SourceTable::parse(std::string_view text, std::string name) {
  SourceTable table;
  table.name_ = std::move(name);
  std::size_t line = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack its newline; `start` then passes the end of the text and the loop
    // stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    start = end + 1;
    // Counted before any line is skipped, so the numbers in messages agree with a text editor.
    ++line;
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    // Comes after the carriage return is removed, so that a blank line of a CRLF file is skipped
    // too. The '#' counts only as the very first character.
    if (content.empty() || content.front() == '#') continue;
    std::vector<std::string> cells = splitTabs(content);
    // No columns yet means that this is the line of names; splitTabs returns at least one cell, so
    // this happens once.
    if (table.columns_.empty()) {
      table.columns_ = std::move(cells);
      continue;
    }
    if (cells.size() != table.columns_.size()) {
      throw SourceError(table.name_ + " line " + std::to_string(line) + ": " + std::to_string(cells.size()) +
                        " cells where the column line names " + std::to_string(table.columns_.size()));
    }
    table.rows_.push_back({line, std::move(cells)});
  }
  if (table.columns_.empty()) throw SourceError(table.name_ + ": no line of column names");
  return table;
}

std::size_t SourceTable::column(std::string_view name) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i] == name) return i;
  }
  throw SourceError(name_ + ": no column " + std::string(name));
}

std::string SourceTable::where(const SourceRow& row) const { return name_ + " line " + std::to_string(row.line); }

double SourceTable::number(const SourceRow& row, std::size_t column) const {
  const std::string& text = row.cells[column];
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole cell must be used up: "12.5x" fails, as does a leading blank. from_chars does accept
  // "nan" and "inf", so limits on the value are up to the caller.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    fail(row, columns_[column] + " \"" + text + "\" not a number");
  }
  return value;
}

void SourceTable::fail(const SourceRow& row, const std::string& problem) const {
  throw SourceError(where(row) + ": " + problem);
}

}  // namespace noctavel::catalogue_build
