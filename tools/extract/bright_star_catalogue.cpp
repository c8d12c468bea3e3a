/*
 * Turns fixed-width catalogue text into entries. parseBrightStarCatalogue cuts the text into lines
 * and counts them, and parseLine picks the byte columns of each through a LineReader, which
 * converts them and names line and byte in its errors. Column numbers are 1-based and inclusive
 * throughout, as in the catalogue's own description.
 */
#include "bright_star_catalogue.h"

#include <charconv>
#include <stdexcept>

#include "stellarium_tables.h"

namespace noctavel::extract {

namespace {

// Bytes `first` to `last` (1-based, inclusive) of a line, blanks trimmed.
std::string_view field(std::string_view line, std::size_t first, std::size_t last) {
  // A line may end before its last columns; a field wholly past the end reads as blank, and substr
  // shortens one that is partly there.
  if (line.size() < first) return {};
  std::string_view text = line.substr(first - 1, last - first + 1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Views one line without owning it, so the text must outlive the reader.
class LineReader {
public:
  LineReader(std::string_view line, std::size_t number) : line_(line), number_(number) {}

  std::string_view text(std::size_t first, std::size_t last) const { return field(line_, first, last); }

  // Tells a blank field, which gives nullopt, from a malformed one, which throws.
  std::optional<double> optionalReal(std::size_t first, std::size_t last) const {
    std::string_view t = text(first, last);
    if (t.empty()) return std::nullopt;
    if (t.front() == '+') t.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc{} || end != t.data() + t.size()) fail(first, "not a number");
    return value;
  }

  double real(std::size_t first, std::size_t last) const {
    const auto value = optionalReal(first, last);
    if (!value) fail(first, "blank");
    return *value;
  }

  std::int32_t integer(std::size_t first, std::size_t last) const {
    return static_cast<std::int32_t>(real(first, last));
  }

  // Folds blank into 0, so it suits fields where 0 is no valid number.
  std::int32_t optionalInteger(std::size_t first, std::size_t last) const {
    return static_cast<std::int32_t>(optionalReal(first, last).value_or(0));
  }

  [[noreturn]] void fail(std::size_t byte, const std::string& problem) const {
    throw std::runtime_error("bsc5.dat line " + std::to_string(number_) + " byte " + std::to_string(byte) + ": " +
                             problem);
  }

private:
  std::string_view line_;
  std::size_t number_;
};

BscEntry parseLine(const LineReader& in) {
  BscEntry entry;
  entry.hr = in.integer(1, 4);
  entry.flamsteed = in.optionalInteger(5, 7);
  entry.bayer = std::string(in.text(8, 10));
  const std::string_view superscript = in.text(11, 11);
  // The test for empty keeps the entry's default blank, and avoids indexing an empty view.
  if (!superscript.empty()) entry.superscript = superscript[0];
  entry.constellation = std::string(in.text(12, 14));
  entry.hd = in.integer(26, 31);
  entry.sao = in.optionalInteger(32, 37);
  // Hours, minutes and seconds become decimal hours: 06 45 08.9 gives 6 + 0.75 + 0.00247 =
  // 6.75247.
  const double raHours = in.real(76, 77) + in.real(78, 79) / 60.0 + in.real(80, 83) / 3600.0;
  const double decDegrees = in.real(85, 86) + in.real(87, 88) / 60.0 + in.real(89, 90) / 3600.0;
  // The sign has its own byte and is applied after the sum. For -00 30 00 the degrees alone are 0
  // and could not carry it; this way the result is -0.5.
  entry.position = {raHours, in.text(84, 84) == "-" ? -decDegrees : decDegrees};
  entry.visualMagnitude = in.real(103, 107);
  entry.spectralType = std::string(in.text(128, 147));
  entry.deltaMag = in.optionalReal(181, 184);
  entry.separation = in.optionalReal(185, 190);
  return entry;
}

}  // namespace

std::vector<BscEntry> parseBrightStarCatalogue(std::string_view text) {
  std::vector<BscEntry> entries;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines are skipped, so error messages match the file's real line
    // numbers.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (field(line, 1, line.size()).empty()) continue;
    entries.push_back(parseLine(LineReader(line, number)));
  }
  return entries;
}

std::vector<BscEntry> readBrightStarCatalogue(const std::filesystem::path& file) {
  return parseBrightStarCatalogue(readWholeFile(file));
}

}  // namespace noctavel::extract
