#include "openngc_catalogue.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <regex>
#include <stdexcept>

#include "common/blanks.h"
#include "stellarium_tables.h"

namespace noctavel::extract {

namespace {

// The fields of one line; a field in double quotes may hold semicolons, and
// "" stands for one quote inside it.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"' && fields.back().empty()) {
      quoted = true;
    } else if (c == ';') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<std::string> splitList(const std::string& list) {
  std::vector<std::string> items;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = list.find(',', start);
    const std::string item = trimmed(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!item.empty()) items.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

std::optional<double> number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "00:42:44.35" or "+41:16:08.6": the value in hours or degrees.
std::optional<double> sexagesimal(const std::string& text) {
  static const std::regex pattern(R"(^([+-]?)([0-9]{2}):([0-9]{2}):([0-9]{2}(\.[0-9]+)?)$)");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return std::nullopt;
  const double value = std::stod(match[2].str()) + std::stod(match[3].str()) / 60.0 + std::stod(match[4].str()) / 3600.0;
  return match[1].str() == "-" ? -value : value;
}

}  // namespace

OpenNgcType openNgcTypeOfCode(const std::string& code) {
  static const std::map<std::string, OpenNgcType> kTypes{
      {"*", OpenNgcType::Star},
      {"**", OpenNgcType::MultipleStar},
      {"*Ass", OpenNgcType::Asterism},
      {"OCl", OpenNgcType::OpenCluster},
      {"GCl", OpenNgcType::GlobularCluster},
      {"Cl+N", OpenNgcType::GaseousNebula},
      {"Neb", OpenNgcType::GaseousNebula},
      {"HII", OpenNgcType::GaseousNebula},
      {"EmN", OpenNgcType::GaseousNebula},
      {"RfN", OpenNgcType::GaseousNebula},
      {"DrkN", OpenNgcType::DarkNebula},
      {"PN", OpenNgcType::PlanetaryNebula},
      {"SNR", OpenNgcType::SupernovaRemnant},
      {"G", OpenNgcType::Galaxy},
      {"GPair", OpenNgcType::Galaxy},
      {"GTrpl", OpenNgcType::Galaxy},
      {"GGroup", OpenNgcType::GalaxyCluster},
      {"Dup", OpenNgcType::Duplicate},
  };
  const auto found = kTypes.find(code);
  return found != kTypes.end() ? found->second : OpenNgcType::Unknown;
}

std::vector<OpenNgcEntry> parseOpenNgc(const std::string& text, const std::string& fileName) {
  std::vector<OpenNgcEntry> entries;
  std::vector<std::string> columns;
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.empty()) continue;
    const std::string where = fileName + " line " + std::to_string(lineNumber);
    std::vector<std::string> fields = fieldsOf(line);
    if (columns.empty()) {
      columns = std::move(fields);
      for (const char* needed : {"Name", "Type", "RA", "Dec", "MajAx", "MinAx", "B-Mag", "V-Mag", "M", "NGC", "IC",
                                 "Identifiers", "Common names"}) {
        if (std::find(columns.begin(), columns.end(), needed) == columns.end()) {
          throw std::runtime_error(where + ": no column " + needed);
        }
      }
      continue;
    }
    if (fields.size() != columns.size()) throw std::runtime_error(where + ": not " + std::to_string(columns.size()) + " fields");
    const auto field = [&](const char* column) -> const std::string& {
      return fields[static_cast<std::size_t>(std::find(columns.begin(), columns.end(), column) - columns.begin())];
    };
    const auto magnitude = [&](const char* column) {
      const std::optional<double> value = number(field(column));
      if (!field(column).empty() && !value) throw std::runtime_error(where + ": " + column + " is no number");
      return value;
    };
    OpenNgcEntry entry;
    entry.identifier = trimmed(field("Name"));
    entry.type = openNgcTypeOfCode(field("Type"));
    const std::optional<double> ra = sexagesimal(field("RA"));
    const std::optional<double> dec = sexagesimal(field("Dec"));
    if (ra && dec && *ra < 24.0 && *dec >= -90.0 && *dec <= 90.0) {
      entry.position = {*ra, *dec};
    } else if (entry.type != OpenNgcType::Duplicate && entry.type != OpenNgcType::Unknown) {
      throw std::runtime_error(where + ": " + entry.identifier + " has no position");
    }
    entry.vMagnitude = magnitude("V-Mag");
    entry.bMagnitude = magnitude("B-Mag");
    entry.majorAxis = magnitude("MajAx");
    entry.minorAxis = magnitude("MinAx");
    if (const std::optional<double> m = number(field("M"))) entry.messier = static_cast<int>(*m);
    for (const char* catalogue : {"NGC", "IC"}) {
      for (const std::string& item : splitList(field(catalogue))) {
        entry.alsoNgcIc.push_back(designationOfIdentifier(std::string(catalogue) + item));
      }
    }
    entry.identifiers = splitList(field("Identifiers"));
    entry.commonNames = splitList(field("Common names"));
    entries.push_back(std::move(entry));
  }
  if (columns.empty()) throw std::runtime_error(fileName + ": empty");
  return entries;
}

std::vector<OpenNgcEntry> readOpenNgc(const std::filesystem::path& file) {
  return parseOpenNgc(readWholeFile(file), file.filename().string());
}

std::string designationOfIdentifier(const std::string& identifier) {
  static const std::regex pattern(R"(^(NGC|IC|ESO|Mel|MWSC|HCG|PGC|UGC|Cl|St|B|C|H|M)0*([0-9]+)(.*)$)");
  std::smatch match;
  if (!std::regex_match(identifier, match, pattern)) return identifier;
  const std::string catalogue = match[1].str() == "Cl" ? "Cr" : match[1].str();
  return catalogue + " " + match[2].str() + match[3].str();
}

std::optional<int> messierNumber(const std::string& designation) {
  // At most three digits are accepted, which keeps std::stoi within range.
  static const std::regex pattern(R"(^M ?([0-9]{1,3})$)");
  std::smatch match;
  if (!std::regex_match(designation, match, pattern)) return std::nullopt;
  return std::stoi(match[1].str());
}

std::optional<std::string> galaxyDesignation(const std::string& identifier) {
  static const std::regex pattern(R"(^(PGC|UGC|UGCA) 0*([0-9]+[A-Z]?)$)");
  std::smatch match;
  if (!std::regex_match(identifier, match, pattern)) return std::nullopt;
  return match[1].str() + " " + match[2].str();
}

}  // namespace noctavel::extract
