#pragma once
// Reader of the committed source tables of data/sources/: comment lines
// starting with '#', one line of column names, then tab-separated rows.
// Cells are kept exactly as written (a designation's leading blanks count).

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace noctavel::catalogue_build {

// A fault in the sources; the message names the file and row.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file's bytes as they are; one that cannot be read is a SourceError.
std::string readSourceBytes(const std::filesystem::path& file);

struct SourceRow {
  std::size_t line = 0;
  std::vector<std::string> cells;
};

class SourceTable {
public:
  static SourceTable read(const std::filesystem::path& file);
  static SourceTable parse(std::string_view text, std::string name);

  // Position of the column of that name; a missing one is a SourceError.
  std::size_t column(std::string_view name) const;
  const std::vector<SourceRow>& rows() const { return rows_; }
  const std::string& name() const { return name_; }

  // "deep_sky.tsv line 12".
  std::string where(const SourceRow& row) const;

  // The cell as a real number; one that is not is a SourceError naming the
  // row and column.
  double number(const SourceRow& row, std::size_t column) const;
  [[noreturn]] void fail(const SourceRow& row, const std::string& problem) const;

private:
  std::string name_;
  std::vector<std::string> columns_;
  std::vector<SourceRow> rows_;
};

}  // namespace noctavel::catalogue_build
