#pragma once
// Reader of the committed source tables: tab-separated text, a header of
// comment lines starting with '#', then one line of column names, then rows.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace noctavel::resources {

class TsvTable {
public:
  // Throws std::runtime_error naming the file and line on malformed input.
  static TsvTable read(const std::filesystem::path& file);

  const std::vector<std::string>& comments() const { return comments_; }
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  const std::filesystem::path& file() const { return file_; }

  // The column whose name equals one of `names` ignoring case; throws when
  // none does.
  std::size_t column(std::initializer_list<std::string_view> names) const;
  std::optional<std::size_t> findColumn(std::initializer_list<std::string_view> names) const;

  // Cell parsing with errors that name the file, row and column.
  double number(std::size_t row, std::size_t column) const;
  bool empty(std::size_t row, std::size_t column) const;
  [[noreturn]] void fail(std::size_t row, const std::string& message) const;

private:
  std::filesystem::path file_;
  std::vector<std::string> comments_;
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::size_t> lineNumbers_;
};

}  // namespace noctavel::resources
