#include "name_rows.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "catalogue/name_keys.h"
#include "catalogue/text_collation.h"
#include "common/blanks.h"

namespace noctavel::catalogue_build {

namespace {

// The letter as the Bright Star Catalogue abbreviates it, its name, and the
// three-letter form of the Hipparcos-era catalogues (alf, tet, ksi where the
// first differs; the others write the same letters).
struct GreekLetter {
  std::string_view abbreviation;
  std::string_view name;
  std::string_view catalogueForm;
};

constexpr std::array<GreekLetter, 24> kGreekLetters{{
    {"Alp", "Alpha", "Alf"},   {"Bet", "Beta", "Bet"},     {"Gam", "Gamma", "Gam"},  {"Del", "Delta", "Del"},
    {"Eps", "Epsilon", "Eps"}, {"Zet", "Zeta", "Zet"},     {"Eta", "Eta", "Eta"},    {"The", "Theta", "Tet"},
    {"Iot", "Iota", "Iot"},    {"Kap", "Kappa", "Kap"},    {"Lam", "Lambda", "Lam"}, {"Mu", "Mu", "Mu"},
    {"Nu", "Nu", "Nu"},        {"Xi", "Xi", "Ksi"},        {"Omi", "Omicron", "Omi"}, {"Pi", "Pi", "Pi"},
    {"Rho", "Rho", "Rho"},     {"Sig", "Sigma", "Sig"},    {"Tau", "Tau", "Tau"},    {"Ups", "Upsilon", "Ups"},
    {"Phi", "Phi", "Phi"},     {"Chi", "Chi", "Chi"},      {"Psi", "Psi", "Psi"},    {"Ome", "Omega", "Ome"},
}};

// The match is exact, including case. The result points into the constant table, or is null when
// the cell holds no Greek letter.
const GreekLetter* greekLetter(std::string_view abbreviation) {
  for (const GreekLetter& letter : kGreekLetters) {
    if (letter.abbreviation == abbreviation) return &letter;
  }
  return nullptr;
}

// The genitive "showcon.dat" gives a suffix, or the suffix itself.
std::string genitiveOf(std::string_view suffix, const ShowconTable& showcon) {
  // The first matching entry wins. Without one the suffix comes back unchanged, which only repeats
  // the abbreviated spellings.
  for (const ShowconEntry& entry : showcon) {
    if (compareCatalogueText(entry.suffix, suffix) == 0) return entry.expansion;
  }
  return std::string(suffix);
}

// One spelling of one star. Rank and magnitude serve the sorting only and are not stored in the
// record.
struct Designation {
  std::string key;
  int rank = 0;  // 0 the star's own designation; 1 a letter without its superscript digit
  std::int16_t magnitude = 0;
  std::int32_t hd = 0;
};

// The compared form of a name without its possessive "'s" ("Ptolemy's
// Cluster": PTOLEMYCLUSTER), the key itself when the name has none.
std::string withoutPossessives(const std::string& key, const std::string& name) {
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool possessive = name[i] == '\'' && i + 1 < name.size() && (name[i + 1] == 's' || name[i + 1] == 'S') &&
                            (i + 2 == name.size() || name[i + 2] == ' ');
    if (possessive) ++i;
    else plain += name[i];
  }
  return plain.size() == name.size() ? key : nameKey(plain);
}

}  // namespace

std::vector<SourcedRecord<DeepNameRecord>> deepNameRecords(const SourceTable& table) {
  std::vector<SourcedRecord<DeepNameRecord>> records;
  const std::size_t nameColumn = table.column("NAME");
  const std::size_t objectColumn = table.column("OBJECT");
  for (const SourceRow& row : table.rows()) {
    const std::string& name = row.cells[nameColumn];
    const std::string where = table.where(row) + " (" + name + ")";
    const std::string text = cp437Text(name, where);
    const std::string key = nameKey(text);
    DeepNameRecord record;
    if (key.empty() || key.size() > record.NAME.size()) {
      throw SourceError(where + ": NAME \"" + name + "\" makes no name of 1 to " +
                        std::to_string(record.NAME.size()) + " characters");
    }
    const std::string object = cp437Text(row.cells[objectColumn], where);
    if (object.size() > record.OBJECT.size()) throw SourceError(where + ": OBJECT \"" + object + "\" too long");
    record.OBJECT = object;
    // "Ptolemy's Cluster" is also found as "Ptolemy Cluster"; a form the
    // object has already ("Messier 1" after "M1") is not repeated. An
    // object's names are together in the table.
    for (const std::string& form : {key, withoutPossessives(key, text)}) {
      bool repeated = false;
      for (auto r = records.rbegin(); r != records.rend() && r->record.OBJECT.trimmed() == object; ++r) {
        repeated = repeated || r->record.NAME.trimmed() == form;
      }
      if (repeated) continue;
      record.NAME = form;
      records.push_back({record, where});
    }
  }
  return records;
}

std::vector<StarDesignationRecord> starDesignationRecords(const SourceTable& brightStars, const ShowconTable& showcon,
                                                         const SourceTable* extraNames) {
  const std::size_t hdColumn = brightStars.column("HDNUM");
  const std::size_t designationColumn = brightStars.column("CONSTELLATION");
  const std::size_t magnitudeColumn = brightStars.column("VISMAG");
  const std::size_t hrColumn = brightStars.column("HR");
  const std::size_t saoColumn = brightStars.column("SAO");
  const std::size_t flamsteedColumn = brightStars.column("FLAMSTEED");
  const std::size_t hipColumn = brightStars.column("HIP");

  std::vector<Designation> designations;
  for (const SourceRow& row : brightStars.rows()) {
    const auto hd = static_cast<std::int32_t>(brightStars.number(row, hdColumn));
    const auto magnitude = static_cast<std::int16_t>(brightStars.number(row, magnitudeColumn));
    const auto add = [&](const std::string& text, int rank) {
      designations.push_back({nameKey(text), rank, magnitude, hd});
    };
    add("HD" + row.cells[hdColumn], 0);
    add("HR" + row.cells[hrColumn], 0);
    if (!row.cells[saoColumn].empty()) add("SAO" + row.cells[saoColumn], 0);
    if (row.cells[hipColumn] != "0") add("HIP" + row.cells[hipColumn], 0);

    const std::string& designation = row.cells[designationColumn];
    if (designation.size() != 7) brightStars.fail(row, "CONSTELLATION is not 7 characters");
    const std::string suffix = designation.substr(4, 3);
    const std::string constellations[] = {suffix, genitiveOf(suffix, showcon)};
    for (const std::string& constellation : constellations) {
      if (!row.cells[flamsteedColumn].empty()) add(row.cells[flamsteedColumn] + constellation, 0);
      const GreekLetter* letter = greekLetter(trimmed(std::string_view(designation).substr(0, 3)));
      if (letter == nullptr) continue;
      const char digit = designation[3];
      for (const std::string_view greek : {letter->abbreviation, letter->name, letter->catalogueForm}) {
        if (digit == ' ') {
          add(std::string(greek) + constellation, 0);
        } else {
          add(std::string(greek) + digit + constellation, 0);
          add(std::string(greek) + constellation, 1);
        }
      }
    }
  }
  if (extraNames) {
    const std::size_t extraHd = extraNames->column("HDNUM");
    const std::size_t extraNamesColumn = extraNames->column("NAMES");
    for (const SourceRow& row : extraNames->rows()) {
      const auto hd = static_cast<std::int32_t>(extraNames->number(row, extraHd));
      const auto star = std::find_if(designations.begin(), designations.end(),
                                     [hd](const Designation& d) { return d.hd == hd; });
      if (star == designations.end()) extraNames->fail(row, "HDNUM " + std::to_string(hd) + " is no bright star");
      const std::int16_t magnitude = star->magnitude;
      std::string_view names = row.cells[extraNamesColumn];
      while (!names.empty()) {
        const std::size_t end = std::min(names.find(';'), names.size());
        const std::string key = nameKey(names.substr(0, end));
        if (key.empty()) extraNames->fail(row, "an empty name");
        designations.push_back({key, 0, magnitude, hd});
        names.remove_prefix(std::min(end + 1, names.size()));
      }
    }
  }
  std::sort(designations.begin(), designations.end(), [](const Designation& a, const Designation& b) {
    return std::tie(a.key, a.rank, a.magnitude, a.hd) < std::tie(b.key, b.rank, b.magnitude, b.hd);
  });
  std::vector<StarDesignationRecord> records;
  for (std::size_t i = 0; i < designations.size(); ++i) {
    const Designation& d = designations[i];
    if (i > 0 && designations[i - 1].key == d.key && designations[i - 1].hd == d.hd) continue;
    StarDesignationRecord record;
    if (d.key.size() > record.DESIGNATION.size()) {
      throw SourceError(brightStars.name() + ": designation " + d.key + " of HD " + std::to_string(d.hd) + " too long");
    }
    record.DESIGNATION = d.key;
    record.HDNUM = d.hd;
    records.push_back(record);
  }
  return records;
}

}  // namespace noctavel::catalogue_build
