/*
 * Loads a tab-separated table into memory and hands out its cells with errors that point back into
 * the source. read collects the leading comments, the column names, the rows and the line number
 * of each row. Callers turn a name into an index with column or findColumn and pass that index to
 * number or empty. These use row and column indices unchecked, so both must come from the same
 * table.
 */
#include "tsv_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace noctavel::resources {

namespace {
// Cells are positional, so empty ones are kept: two tabs in a row give an empty cell between them,
// and a trailing tab gives an empty last cell.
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

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \r") - first + 1));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

TsvTable TsvTable::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  TsvTable table;
  table.file_ = file;
  std::string line;
  std::size_t lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '#') {
      if (table.columns_.empty()) table.comments_.push_back(line);
      continue;
    }
    std::vector<std::string> cells = splitTabs(line);
    for (auto& cell : cells) cell = trimmed(cell);
    if (table.columns_.empty()) {
      table.columns_ = std::move(cells);
      continue;
    }
    // Equal widths let a header index be used on each stored row without a bounds check.
    if (cells.size() != table.columns_.size()) {
      throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + std::to_string(cells.size()) +
                               " cells where the header names " + std::to_string(table.columns_.size()));
    }
    table.rows_.push_back(std::move(cells));
    table.lineNumbers_.push_back(lineNumber);
  }
  if (table.columns_.empty()) throw std::runtime_error(file.string() + ": no column-name line");
  return table;
}

std::optional<std::size_t> TsvTable::findColumn(std::initializer_list<std::string_view> names) const {
  // Names form the outer loop, so an earlier name wins over a later one wherever their columns
  // stand.
  for (std::string_view name : names) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (equalIgnoringCase(columns_[i], name)) return i;
    }
  }
  return std::nullopt;
}

std::size_t TsvTable::column(std::initializer_list<std::string_view> names) const {
  if (auto found = findColumn(names)) return *found;
  std::string wanted;
  for (std::string_view name : names) wanted += (wanted.empty() ? "" : " or ") + std::string(name);
  throw std::runtime_error(file_.string() + ": no column " + wanted);
}

bool TsvTable::empty(std::size_t row, std::size_t column) const { return rows_[row][column].empty(); }

double TsvTable::number(std::size_t row, std::size_t column) const {
  const std::string& cell = rows_[row][column];
  double value = 0;
  // std::from_chars rejects a leading plus sign, so it is stepped over here.
  const char* begin = cell.data() + (cell.starts_with('+') ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, cell.data() + cell.size(), value);
  // Parsing must consume the whole cell: "12x" stops at the x and fails.
  if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) {
    fail(row, "column " + columns_[column] + ": \"" + cell + "\" is not a number");
  }
  return value;
}

void TsvTable::fail(std::size_t row, const std::string& message) const {
  throw std::runtime_error(file_.string() + ":" + std::to_string(lineNumbers_[row]) + ": " + message);
}

}  // namespace noctavel::resources
