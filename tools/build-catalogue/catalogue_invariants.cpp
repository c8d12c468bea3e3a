/*
 * Cross-checks records that were read from separate tables. Each check returns quietly when every
 * row passes and throws a SourceError at the first row that does not, putting that row's source
 * position before the offending value. An empty list of rows to check passes.
 */
#include "catalogue_invariants.h"

#include <algorithm>
#include <set>
#include <string>

#include "catalogue/text_collation.h"

namespace noctavel::catalogue_build {

void checkStarNamesHaveStars(const std::vector<SourcedRecord<StarsRecord>>& stars,
                             const std::vector<SourcedRecord<StarNameRecord>>& names) {
  // Collecting the numbers first makes each name a set lookup instead of a search through all the
  // stars.
  std::set<std::int32_t> hdNumbers;
  for (const auto& star : stars) hdNumbers.insert(star.record.HDNUM);
  for (const auto& name : names) {
    if (!hdNumbers.contains(name.record.HDCAT)) {
      throw SourceError(name.where + ": HDCAT " + std::to_string(name.record.HDCAT) + " is no HDNUM of the Stars table");
    }
  }
}

void checkDeepSkyConstellations(const std::vector<SourcedRecord<DeepRecord>>& objects,
                                const ConstellationTable& constellations) {
  for (const auto& object : objects) {
    const std::string_view abbreviation = object.record.CONST.trimmed();
    // The comparison is exact, letter case included, unlike the suffix check further down. With no
    // constellations loaded, the first object is refused.
    const bool known = std::any_of(constellations.begin(), constellations.end(),
                                   [&](const ConstellationEntry& entry) { return entry.abbreviation == abbreviation; });
    if (!known) {
      throw SourceError(object.where + ": CONST \"" + std::string(abbreviation) +
                        "\" is no abbreviation of constell.dat");
    }
  }
}

void checkNamesHaveObjects(const std::vector<SourcedRecord<DeepRecord>>& objects,
                           const std::vector<SourcedRecord<DeepNameRecord>>& names) {
  // The transparent comparison lets the set be searched with a string_view, without building a
  // string for each name.
  std::set<std::string, std::less<>> designations;
  // Both sides are trimmed, so padding blanks cannot keep a name from its object.
  for (const auto& object : objects) designations.insert(std::string(object.record.OBJECT.trimmed()));
  for (const auto& name : names) {
    const std::string_view object = name.record.OBJECT.trimmed();
    if (!designations.contains(object)) {
      throw SourceError(name.where + ": OBJECT \"" + std::string(object) + "\" is no OBJECT of the Deep table");
    }
  }
}

void checkStarDesignationSuffixes(const std::vector<SourcedRecord<StarsRecord>>& stars, const ShowconTable& showcon) {
  for (const auto& star : stars) {
    const std::string_view designation = star.record.CONSTELLATION.view();
    // Takes the last three characters. The designation must have at least three: with fewer, the
    // unsigned subtraction wraps round and substr throws std::out_of_range instead of a
    // SourceError.
    const std::string_view suffix = designation.substr(designation.size() - 3);
    const bool known = std::any_of(showcon.begin(), showcon.end(), [&](const ShowconEntry& entry) {
      // Entries whose suffix is not three characters long are passed over, since they could not
      // equal the three taken from the designation. The catalogue's own text comparison decides
      // equality, not a byte comparison.
      return entry.suffix.size() == 3 && compareCatalogueText(entry.suffix, suffix) == 0;
    });
    if (!known) {
      throw SourceError(star.where + ": CONSTELLATION \"" + std::string(designation) +
                        "\" does not end in a suffix of showcon.dat");
    }
  }
}

}  // namespace noctavel::catalogue_build
