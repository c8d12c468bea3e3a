#include "chart/constellation_tables.h"

#include <algorithm>
#include <cctype>

#include "common/field_reader.h"
#include "common/blanks.h"
#include "common/text_case.h"

namespace noctavel {

namespace {
// The member pointers let one loop fill either table. The reader is built before the first entry
// is written, so a file that cannot be opened leaves the table as it was.
template <typename Table, typename Entry = typename Table::value_type>
void readPairs(const WorkingDirectory& directory, std::string_view name, Table& table,
               std::string Entry::*first, std::string Entry::*second) {
  FieldReader reader = FieldReader::fromFile(directory.require(name));
  for (Entry& entry : table) {
    entry.*first = reader.readText();
    entry.*second = reader.readText();
  }
}
}  // namespace

void loadConstellationTables(const WorkingDirectory& directory, ConstellationTable& constellations,
                             ShowconTable& showcon) {
  loadShowconTable(directory, showcon);
  loadConstellationTable(directory, constellations);
}

void loadShowconTable(const WorkingDirectory& directory, ShowconTable& showcon) {
  readPairs(directory, "showcon.dat", showcon, &ShowconEntry::suffix, &ShowconEntry::expansion);
}

void loadConstellationTable(const WorkingDirectory& directory, ConstellationTable& constellations) {
  readPairs(directory, "constell.dat", constellations, &ConstellationEntry::abbreviation,
            &ConstellationEntry::fullName);
}

std::optional<std::string> constellationFullName(const ConstellationTable& table, std::string_view abbreviation) {
  for (const ConstellationEntry& entry : table) {
    if (entry.abbreviation == abbreviation) return entry.fullName;
  }
  return std::nullopt;
}

namespace {

// The constellation a designation suffix stands for: the entry of that
// abbreviation, or the first whose abbreviation begins with it (a suffix
// "Ser" names the first part of Serpens, "Ser1").
const ConstellationEntry* entryForSuffix(const ConstellationTable& table, std::string_view suffix) {
  // Kept as a fallback while the scan goes on, because an equal abbreviation further down must
  // still win over an earlier one that merely begins with the suffix.
  const ConstellationEntry* beginsWith = nullptr;
  for (const ConstellationEntry& entry : table) {
    if (equalIgnoringCase(entry.abbreviation, suffix)) return &entry;
    if (!beginsWith && upperCase(entry.abbreviation).starts_with(upperCase(suffix))) beginsWith = &entry;
  }
  return beginsWith;
}

// The first constellation one of whose names passes the test: abbreviation,
// full name, then genitive (the long form of its designation suffix).
template <typename Test>
std::optional<std::string> firstNamed(const ConstellationTable& table, const ShowconTable& showcon, bool withAbbreviation,
                                      Test passes) {
  if (withAbbreviation) {
    for (const ConstellationEntry& entry : table) {
      if (!entry.abbreviation.empty() && passes(upperCase(entry.abbreviation))) return entry.abbreviation;
    }
  }
  for (const ConstellationEntry& entry : table) {
    if (!entry.fullName.empty() && passes(upperCase(entry.fullName))) return entry.abbreviation;
  }
  for (const ShowconEntry& genitive : showcon) {
    if (genitive.expansion.empty() || !passes(upperCase(genitive.expansion))) continue;
    // A genitive whose suffix leads to no constellation does not end the search; the next one is
    // tried.
    if (const ConstellationEntry* entry = entryForSuffix(table, genitive.suffix)) return entry->abbreviation;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> constellationAbbreviationFor(const ConstellationTable& table, const ShowconTable& showcon,
                                                        std::string_view text) {
  const std::string wanted = upperCase(trimmed(text));
  if (!wanted.empty()) {
    if (auto exact = firstNamed(table, showcon, true, [&](const std::string& name) { return name == wanted; })) {
      return exact;
    }
    // Abbreviations are left out here, so a text that merely begins one is judged by full names
    // and genitives.
    if (auto begins = firstNamed(table, showcon, false, [&](const std::string& name) { return name.starts_with(wanted); })) {
      return begins;
    }
  }
  for (const ConstellationEntry& entry : table) {
    // An empty text is found in any string, so the emptiness check keeps it from choosing an entry
    // without a full name.
    if (!entry.fullName.empty() && upperCase(entry.fullName).find(wanted) != std::string::npos) return entry.abbreviation;
  }
  return std::nullopt;
}

std::string expandStarDesignation(const ShowconTable& table, std::string_view designation) {
  const std::string trimmed = rightTrimmed(designation);
  const std::string last = upperCase(trimmed.size() >= 3 ? std::string_view(trimmed).substr(trimmed.size() - 3) : trimmed);
  for (const ShowconEntry& entry : table) {
    if (upperCase(entry.suffix) == last && trimmed.size() >= 3) {
      // The letter or number with its superscript digit fills the field up
      // to the constellation ("Alp1Cen", "Pi 3Ori"): the name gets a blank.
      std::string letter = trimmed.substr(0, trimmed.size() - 3);
      if (!letter.empty() && letter.back() != ' ') letter += ' ';
      return letter + entry.expansion;
    }
  }
  return trimmed;
}

}  // namespace noctavel
