/*
 * Parses tab-separated text tables into maps keyed by HIP number. The read functions load a whole
 * file and pass its text to the matching parse function, which can also be called directly on a
 * string. Both parsers go through forEachDataLine, which drops comments and blank lines, and throw
 * at the first malformed row, so no partial map is returned.
 */
#include "stellarium_tables.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace noctavel::extract {

namespace {

// The cells are views into `line` and must not outlive it. Empty cells are kept, so a row with
// four tabs always yields five cells and the column checks can rely on the count.
std::vector<std::string_view> split(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    cells.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

std::optional<std::int32_t> optionalNumber(std::string_view text, std::size_t lineNumber) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: the error code catches non-numbers and values beyond 32 bits, the end
  // pointer catches leftovers as in "12a". A leading blank also fails, because from_chars does not
  // skip it.
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::runtime_error("line " + std::to_string(lineNumber) + ": not a number: " + std::string(text));
  }
  return value;
}

template <typename Handle>
void forEachDataLine(const std::string& text, Handle handle) {
  std::istringstream stream(text);
  std::string line;
  std::size_t lineNumber = 0;
  while (std::getline(stream, line)) {
    // Counted before any line is skipped, so the numbers in error messages agree with the file.
    ++lineNumber;
    // Files are opened in binary mode, so the carriage return of a Windows line ending is still
    // there and would spoil the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    handle(std::string_view(line), lineNumber);
  }
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

std::map<std::int32_t, std::vector<CrossId>> parseCrossIds(const std::string& text) {
  std::map<std::int32_t, std::vector<CrossId>> byHip;
  forEachDataLine(text, [&](std::string_view line, std::size_t lineNumber) {
    const auto cells = split(line, '\t');
    if (cells.size() != 5) throw std::runtime_error("cross-id line " + std::to_string(lineNumber) + ": 5 columns expected");
    CrossId id;
    // Rows with an empty HIP cell are all collected under key 0, not rejected.
    id.hip = optionalNumber(cells[0], lineNumber).value_or(0);
    id.component = std::string(cells[1]);
    id.sao = optionalNumber(cells[2], lineNumber);
    id.hd = optionalNumber(cells[3], lineNumber);
    id.hr = optionalNumber(cells[4], lineNumber);
    byHip[id.hip].push_back(std::move(id));
  });
  return byHip;
}

std::map<std::int32_t, std::vector<CrossId>> readCrossIds(const std::filesystem::path& file) {
  return parseCrossIds(readWholeFile(file));
}

std::map<std::int32_t, double> parseParallaxErrors(const std::string& text) {
  std::map<std::int32_t, double> errors;
  forEachDataLine(text, [&](std::string_view line, std::size_t lineNumber) {
    const auto cells = split(line, '\t');
    if (cells.size() != 2) throw std::runtime_error("parallax error line " + std::to_string(lineNumber) + ": 2 columns expected");
    const auto hip = optionalNumber(cells[0], lineNumber);
    double error = 0;
    // Unlike the HIP cell, this one is not trimmed, so a trailing blank makes the row fail.
    const auto [end, fault] = std::from_chars(cells[1].data(), cells[1].data() + cells[1].size(), error);
    if (!hip || fault != std::errc{} || end != cells[1].data() + cells[1].size()) {
      throw std::runtime_error("parallax error line " + std::to_string(lineNumber) + ": not a number");
    }
    // When a HIP number is repeated, the first error value stays.
    errors.emplace(*hip, error);
  });
  return errors;
}

std::map<std::int32_t, double> readParallaxErrors(const std::filesystem::path& file) {
  return parseParallaxErrors(readWholeFile(file));
}

}  // namespace noctavel::extract
