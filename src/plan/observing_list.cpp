#include "plan/observing_list.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/blanks.h"
#include "common/errors.h"
#include "common/file_replace.h"
#include "common/text_case.h"
#include "scopes/setup_files.h"
#include "sky/observing_site.h"

namespace noctavel {

namespace {

// Whether the bytes are UTF-8 text without NUL or other control bytes than
// tab, line feed and carriage return.
bool isText(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
      if (byte == 0x7f) return false;
      ++i;
      continue;
    }
    int follow = 0;
    if ((byte & 0xe0) == 0xc0 && byte >= 0xc2) follow = 1;
    else if ((byte & 0xf0) == 0xe0) follow = 2;
    else if ((byte & 0xf8) == 0xf0 && byte <= 0xf4) follow = 3;
    else return false;
    if (i + follow >= text.size()) return false;
    for (int k = 1; k <= follow; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

// "12.5", "12 30 00" or "12:30:00" (also negative for declinations).
std::optional<double> angleNumber(std::string_view text) {
  std::string cleaned = trimmed(std::string(text));
  if (cleaned.empty()) return std::nullopt;
  std::replace(cleaned.begin(), cleaned.end(), ':', ' ');
  if (cleaned.find(' ') == std::string::npos) return decimalNumber(cleaned);
  const bool negative = cleaned.front() == '-';
  if (negative || cleaned.front() == '+') cleaned.erase(0, 1);
  double value = 0, unit = 1;
  size_t start = 0;
  int parts = 0;
  while (start < cleaned.size()) {
    size_t end = cleaned.find(' ', start);
    if (end == std::string::npos) end = cleaned.size();
    if (end > start) {
      const std::optional<double> part = decimalNumber(cleaned.substr(start, end - start));
      if (!part || *part < 0 || ++parts > 3) return std::nullopt;
      value += *part / unit;
      unit *= 60;
    }
    start = end + 1;
  }
  return negative ? -value : value;
}

std::string lineProblem(size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// A "name,ra,dec" row: three fields, the last two numbers.
bool splitPositionRow(const std::string& line, std::string& name, std::string& ra, std::string& dec) {
  const size_t second = line.rfind(',');
  if (second == std::string::npos || second == 0) return false;
  const size_t first = line.rfind(',', second - 1);
  if (first == std::string::npos) return false;
  name = line.substr(0, first);
  ra = line.substr(first + 1, second - first - 1);
  dec = line.substr(second + 1);
  return angleNumber(ra).has_value() || angleNumber(dec).has_value();
}

}  // namespace

ObservingList parseObservingList(std::string_view text, std::vector<std::string>& problems) {
  if (text.size() > kMaxListBytes) {
    throw RuntimeError(ErrorCode::kCorruptFile, "the list is larger than " + std::to_string(kMaxListBytes >> 10) +
                                                    " KiB: not an observing list");
  }
  if (text.size() >= 3 && text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);
  if (!isText(text)) throw RuntimeError(ErrorCode::kCorruptFile, "the list is not text: not an observing list");
  ObservingList list;
  size_t number = 0, start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (trimmed(line).empty() || trimmed(line).front() == '#') continue;
    ObservingTarget target;
    const size_t tab = line.find('\t');
    std::string head = tab == std::string::npos ? line : line.substr(0, tab);
    if (tab != std::string::npos) target.note = trimmed(line.substr(tab + 1));
    std::string name, ra, dec;
    if (splitPositionRow(head, name, ra, dec)) {
      target.name = trimmed(name);
      const std::optional<double> hours = angleNumber(ra), degrees = angleNumber(dec);
      if (!hours || !degrees || *hours < 0 || *hours >= 24 || *degrees < -90 || *degrees > 90) {
        if (!target.name.empty()) problems.push_back(lineProblem(number, "coordinates out of range for " + target.name));
      } else {
        target.position = EquatorialPosition{*hours, *degrees};
      }
    } else {
      target.name = trimmed(head);
    }
    if (target.name.empty()) {
      problems.push_back(lineProblem(number, "no name"));
      continue;
    }
    if (list.targets.size() >= kMaxListTargets) {
      problems.push_back("more than " + std::to_string(kMaxListTargets) + " targets: the rest are left out");
      break;
    }
    list.targets.push_back(std::move(target));
  }
  return list;
}

std::string formatObservingList(const ObservingList& list) {
  std::string text;
  for (const ObservingTarget& target : list.targets) {
    text += target.name;
    if (target.position) {
      char numbers[48];
      std::snprintf(numbers, sizeof numbers, ",%.6f,%.5f", target.position->raHours, target.position->decDegrees);
      text += numbers;
    }
    if (!target.note.empty()) text += '\t' + target.note;
    text += '\n';
  }
  return text;
}

ObservingList readObservingList(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw RuntimeError(ErrorCode::kFileNotFound, "no list file " + file.string());
  }
  if (std::filesystem::file_size(file, error) > kMaxListBytes) {
    throw RuntimeError(ErrorCode::kCorruptFile, file.string() + " is larger than " +
                                                    std::to_string(kMaxListBytes >> 10) + " KiB: not an observing list");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + file.string());
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parseObservingList(text, problems);
}

void saveObservingList(const std::filesystem::path& file, const ObservingList& list) {
  replaceFile(file, formatObservingList(list));
}

bool addTarget(ObservingList& list, const std::string& name) {
  const std::string wanted = upperCase(trimmed(name));
  if (wanted.empty()) return false;
  for (const ObservingTarget& target : list.targets) {
    if (upperCase(target.name) == wanted) return false;
  }
  list.targets.push_back({trimmed(name), "", std::nullopt});
  return true;
}

bool isAcceptableListName(std::string_view name) { return isAcceptableSetupName(name); }

std::vector<std::string> listFileNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() > kListExtension.size() &&
        upperCase(name.substr(name.size() - kListExtension.size())) == upperCase(std::string(kListExtension))) {
      names.push_back(name.substr(0, name.size() - kListExtension.size()));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace noctavel
