#include "sky/sky_polylines.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "common/errors.h"

namespace noctavel {

namespace {

// Far above the committed tables (under 200 kB), far below harm.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

// The cells are views into the line and hold only while it is unchanged. Empty cells are kept:
// "a\t\tb" gives three.
std::vector<std::string_view> cellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  for (size_t start = 0;;) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

double numberCell(std::string_view cell, const std::string& where) {
  if (cell.empty()) throw RuntimeError(ErrorCode::kCorruptFile, where + ": a position missing");
  double value = 0;
  auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size())
    throw RuntimeError(ErrorCode::kTypeMismatch, where + ": not a number");
  return value;
}

}  // namespace

std::vector<SkyPolyline> readSkyPolylines(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw RuntimeError(ErrorCode::kFileNotFound, file.filename().string() + " not found");
  if (size > kMaxFileBytes) throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + " is too long");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(ErrorCode::kDeviceIoError, file.filename().string() + " cannot be read");

  std::vector<SkyPolyline> polylines;
  std::string line;
  size_t columns = 0;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // In binary mode the carriage return stays on the line, and numberCell would refuse the last
    // cell because of it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string_view> cells = cellsOf(line);
    const std::string where = file.filename().string() + " line " + std::to_string(lineNumber);
    if (columns == 0) {  // the column names
      columns = cells.size();
      if (columns < 4) throw RuntimeError(ErrorCode::kCorruptFile, where + ": too few columns");
      continue;
    }
    if (cells.size() != columns) throw RuntimeError(ErrorCode::kCorruptFile, where + ": wrong number of cells");
    const double ra = numberCell(cells[columns - 2], where);
    const double dec = numberCell(cells[columns - 1], where);
    // The test is written as a negation so that a "nan" cell, which from_chars accepts, fails it
    // too.
    if (!(ra >= 0 && ra < 24 && dec >= -90 && dec <= 90))
      throw RuntimeError(ErrorCode::kCorruptFile, where + ": position off the sky");
    // The naming columns stand before the point number.
    std::string key;
    // With five columns i takes 0 and 1, leaving out the point number, RA and DEC. The tab after
    // each cell keeps "A", "BC" apart from "AB", "C".
    for (size_t i = 0; i + 3 < columns; ++i) key.append(cells[i]).push_back('\t');
    // Only the last polyline is compared, so a name that comes back after another one starts a new
    // polyline.
    if (polylines.empty() || polylines.back().key != key) polylines.push_back({key, {}});
    polylines.back().points.push_back({ra, dec});
  }
  return polylines;
}

}  // namespace noctavel
