#pragma once
// Writes a committed source table: comment lines starting with '#' (what the
// table is, its sources, versions and licences), one line of column names,
// then the rows, tab-separated, LF line ends.

#include <filesystem>
#include <string>
#include <vector>

namespace noctavel::extract {

struct TsvTable {
  std::vector<std::string> header;   // comment lines, without the leading "# "
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// The text of the table for `file`. Throws std::runtime_error when a cell
// holds a tab or line end, or a row has the wrong number of cells.
std::string tsvText(const std::filesystem::path& file, const TsvTable& table);

// Writes the file whole or not at all; throws as above, or when the file
// cannot be written.
void writeTsv(const std::filesystem::path& file, const TsvTable& table);

}  // namespace noctavel::extract
