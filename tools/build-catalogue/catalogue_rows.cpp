#include "catalogue_rows.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "screen/cp437.h"

namespace noctavel::catalogue_build {

namespace {

// Reads the cells of one row by column name.
class RowReader {
public:
  // Keeps references to the table and the row, so a reader must not outlive either; `where_` is
  // its own copy.
  RowReader(const SourceTable& table, const SourceRow& row) : table_(table), row_(row), where_(table.where(row)) {}

  // To be called before the other cells are read: an error thrown earlier carries only the file
  // and line, without the label.
  void name(const std::string& label) { where_ += " (" + label + ")"; }
  const std::string& where() const { return where_; }

  const std::string& cell(const char* column) const { return row_.cells[table_.column(column)]; }

  template <typename Int>
  Int integer(const char* column) const {
    const std::string& text = cell(column);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "4.5"
    // reads as 4 and stops at the point, which fails here. A leading blank or plus sign fails as
    // well.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) fail(column, "not a whole number");
    // The value was read in 64 bits so that one too large for `Int` is still seen whole: 40000 for
    // a 16-bit column is refused here instead of wrapping in the cast.
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
      fail(column, "outside the column's range");
    }
    return static_cast<Int>(value);
  }

  // A blank cell is unknown and becomes `whenBlank`.
  template <typename Int>
  Int integerOr(const char* column, Int whenBlank) const {
    // Only a cell with no characters counts as blank; one holding spaces goes on to `integer` and
    // fails.
    return cell(column).empty() ? whenBlank : integer<Int>(column);
  }

  double real(const char* column, double low, double high, bool highIncluded) const {
    const double value = table_.number(row_, table_.column(column));
    // Written as a negated "inside" test so that a NaN, which fails every comparison, is refused
    // too. With `highIncluded` false an RA of 24.0 fails, while a DEC of 90.0 passes.
    if (!(value >= low && (highIncluded ? value <= high : value < high))) fail(column, "outside its range");
    return value;
  }

  template <std::size_t N>
  void text(const char* column, FixedText<N>& field, std::string_view prefix = {}) const {
    // The length is measured after conversion, when each character is one byte, so an accented
    // letter that takes two bytes in UTF-8 counts once. The prefix uses up part of the N
    // characters.
    const std::string bytes = std::string(prefix) + cp437Text(cell(column), where_ + " " + column);
    if (bytes.size() > N) fail(column, "longer than " + std::to_string(N) + " characters");
    field.assign(bytes);
  }

  [[noreturn]] void fail(const char* column, const std::string& problem) const {
    throw SourceError(where_ + ": " + column + " \"" + cell(column) + "\" " + problem);
  }

private:
  const SourceTable& table_;
  const SourceRow& row_;
  std::string where_;
};

}  // namespace

std::string cp437Text(const std::string& utf8, const std::string& where) {
  const std::string bytes = utf8ToCp437(utf8);
  // The converter writes '?' for what the code page lacks.
  if (std::count(bytes.begin(), bytes.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) {
    throw SourceError(where + ": \"" + utf8 + "\" has a character outside code page 437");
  }
  return bytes;
}

std::vector<SourcedRecord<StarsRecord>> starsRecords(const SourceTable& table) {
  std::vector<SourcedRecord<StarsRecord>> records;
  for (const SourceRow& row : table.rows()) {
    RowReader cells(table, row);
    // The label takes the cell as written, before it is checked as a number, so that a bad HDNUM
    // shows up in its own error message.
    cells.name("HD " + cells.cell("HDNUM"));
    StarsRecord r;
    r.HDNUM = cells.integer<std::int32_t>("HDNUM");
    cells.text("CONSTELLATION", r.CONSTELLATION);
    r.RA = cells.real("RA", 0.0, 24.0, false);
    r.DEC = cells.real("DEC", -90.0, 90.0, true);
    r.VISMAG = cells.integer<std::int16_t>("VISMAG");
    r.DIS = cells.integer<std::int16_t>("DIS");
    cells.text("SPECTRALTYPE", r.SPECTRALTYPE, "  ");
    r.DELTAMAG = cells.integerOr<std::int16_t>("DELTAMAG", kUnknownDeltaMag);
    r.SEPCOMP = cells.integerOr<std::int32_t>("SEPCOMP", 0);
    records.push_back({r, cells.where()});
  }
  return records;
}

std::vector<SourcedRecord<StarNameRecord>> starNameRecords(const SourceTable& table) {
  std::vector<SourcedRecord<StarNameRecord>> records;
  for (const SourceRow& row : table.rows()) {
    RowReader cells(table, row);
    cells.name(cells.cell("NAME"));
    StarNameRecord r;
    r.HDCAT = cells.integer<std::int32_t>("HDCAT");
    cells.text("NAME", r.NAME);
    records.push_back({r, cells.where()});
  }
  return records;
}

std::vector<SourcedRecord<DeepRecord>> deepRecords(const SourceTable& table) {
  std::vector<SourcedRecord<DeepRecord>> records;
  for (const SourceRow& row : table.rows()) {
    RowReader cells(table, row);
    cells.name(cells.cell("OBJECT"));
    DeepRecord r;
    cells.text("OBJECT", r.OBJECT);
    cells.text("AKA", r.AKA);
    cells.text("TYPE", r.TYPE);
    cells.text("CONST", r.CONST);
    r.RA = cells.real("RA", 0.0, 24.0, false);
    r.DEC = cells.real("DEC", -90.0, 90.0, true);
    r.MAG = cells.integer<std::int16_t>("MAG");
    const std::string& band = cells.cell("BAND");
    if (band != "V" && band != "B" && !band.empty()) cells.fail("BAND", "is not V, B or empty");
    cells.text("BAND", r.BAND);
    cells.text("SIZE", r.SIZE);
    cells.text("CLASS", r.CLASS);
    cells.text("DESCR", r.DESCR);
    records.push_back({r, cells.where()});
  }
  return records;
}

}  // namespace noctavel::catalogue_build
