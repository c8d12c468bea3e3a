/*
 * Makes the rows by which objects and stars are found by name, with nameKey giving every key its
 * compared form. deepNameRecords goes row by row and keeps the table's order.
 * starDesignationRecords instead expands each star into many spellings, sorts them all together
 * and then drops repeats. Its final order carries meaning: among rows with the same key, the first
 * is the preferred star.
 */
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

struct GreekLetter {
  std::string_view abbreviation;
  std::string_view name;
};

// The abbreviations are matched against the first three characters of a CONSTELLATION cell without
// their blanks, hence two-letter entries such as Mu. Where abbreviation and name are the same,
// every spelling is produced twice and the repeat is dropped after sorting.
constexpr std::array<GreekLetter, 24> kGreekLetters{{
    {"Alp", "Alpha"}, {"Bet", "Beta"},  {"Gam", "Gamma"},   {"Del", "Delta"}, {"Eps", "Epsilon"}, {"Zet", "Zeta"},
    {"Eta", "Eta"},   {"The", "Theta"}, {"Iot", "Iota"},    {"Kap", "Kappa"}, {"Lam", "Lambda"},  {"Mu", "Mu"},
    {"Nu", "Nu"},     {"Xi", "Xi"},     {"Omi", "Omicron"}, {"Pi", "Pi"},     {"Rho", "Rho"},     {"Sig", "Sigma"},
    {"Tau", "Tau"},   {"Ups", "Upsilon"}, {"Phi", "Phi"},   {"Chi", "Chi"},   {"Psi", "Psi"},     {"Ome", "Omega"},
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

}  // namespace

std::vector<SourcedRecord<DeepNameRecord>> deepNameRecords(const SourceTable& table) {
  std::vector<SourcedRecord<DeepNameRecord>> records;
  const std::size_t nameColumn = table.column("NAME");
  const std::size_t objectColumn = table.column("OBJECT");
  for (const SourceRow& row : table.rows()) {
    const std::string& name = row.cells[nameColumn];
    const std::string where = table.where(row) + " (" + name + ")";
    const std::string key = nameKey(cp437Text(name, where));
    DeepNameRecord record;
    // The limits apply to the compared form, not to the name as written, so a name that nameKey
    // reduces to nothing is refused here.
    if (key.empty() || key.size() > record.NAME.size()) {
      throw SourceError(where + ": NAME \"" + name + "\" makes no name of 1 to " +
                        std::to_string(record.NAME.size()) + " characters");
    }
    const std::string object = cp437Text(row.cells[objectColumn], where);
    if (object.size() > record.OBJECT.size()) throw SourceError(where + ": OBJECT \"" + object + "\" too long");
    record.NAME = key;
    record.OBJECT = object;
    records.push_back({record, where});
  }
  return records;
}

std::vector<StarDesignationRecord> starDesignationRecords(const SourceTable& brightStars, const ShowconTable& showcon) {
  const std::size_t hdColumn = brightStars.column("HDNUM");
  const std::size_t designationColumn = brightStars.column("CONSTELLATION");
  const std::size_t magnitudeColumn = brightStars.column("VISMAG");
  const std::size_t hrColumn = brightStars.column("HR");
  const std::size_t saoColumn = brightStars.column("SAO");
  const std::size_t flamsteedColumn = brightStars.column("FLAMSTEED");

  std::vector<Designation> designations;
  for (const SourceRow& row : brightStars.rows()) {
    const auto hd = static_cast<std::int32_t>(brightStars.number(row, hdColumn));
    const auto magnitude = static_cast<std::int16_t>(brightStars.number(row, magnitudeColumn));
    // Captures the current row's magnitude and number, so every spelling added for a star carries
    // the same sort values.
    const auto add = [&](const std::string& text, int rank) {
      designations.push_back({nameKey(text), rank, magnitude, hd});
    };
    add("HD" + row.cells[hdColumn], 0);
    add("HR" + row.cells[hrColumn], 0);
    if (!row.cells[saoColumn].empty()) add("SAO" + row.cells[saoColumn], 0);

    const std::string& designation = row.cells[designationColumn];
    // The fixed width is what the positions below rely on: "Bet1Cyg" is the letter in characters 0
    // to 2, the superscript digit or a blank in 3, and the constellation in 4 to 6.
    if (designation.size() != 7) brightStars.fail(row, "CONSTELLATION is not 7 characters");
    const std::string suffix = designation.substr(4, 3);
    const std::string constellations[] = {suffix, genitiveOf(suffix, showcon)};
    for (const std::string& constellation : constellations) {
      if (!row.cells[flamsteedColumn].empty()) add(row.cells[flamsteedColumn] + constellation, 0);
      const GreekLetter* letter = greekLetter(trimmed(std::string_view(designation).substr(0, 3)));
      // Without a Greek letter the star still has its Flamsteed spelling, added just above.
      if (letter == nullptr) continue;
      const char digit = designation[3];
      // "Bet1Cyg" gives Bet1 and Beta1 with rank 0, and Bet and Beta with rank 1. Over both
      // constellation forms that makes eight entries.
      for (const std::string_view greek : {letter->abbreviation, letter->name}) {
        if (digit == ' ') {
          add(std::string(greek) + constellation, 0);
        } else {
          add(std::string(greek) + digit + constellation, 0);
          add(std::string(greek) + constellation, 1);
        }
      }
    }
  }
  // Rank comes before magnitude, so a star that bears the exact designation precedes a brighter
  // one that only matches without its digit. Within a rank the smaller magnitude, the brighter
  // star, goes first: 18 before 42. The HD number settles ties, so the output does not depend on
  // the order of the input.
  std::sort(designations.begin(), designations.end(), [](const Designation& a, const Designation& b) {
    return std::tie(a.key, a.rank, a.magnitude, a.hd) < std::tie(b.key, b.rank, b.magnitude, b.hd);
  });
  std::vector<StarDesignationRecord> records;
  for (std::size_t i = 0; i < designations.size(); ++i) {
    const Designation& d = designations[i];
    // Sorting has put a star's repeated spellings side by side, so looking at the previous entry
    // is enough. The same key with another HD number is kept, as the designation is shared.
    if (i > 0 && designations[i - 1].key == d.key && designations[i - 1].hd == d.hd) continue;
    StarDesignationRecord record;
    // A key too long for its column stops the build instead of being cut, since a shortened key
    // could not be found by its full name.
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
