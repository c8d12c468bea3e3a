#include "faint_star_selection.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "colour_class.h"
#include "number_format.h"
#include "source_notes.h"

namespace noctavel::extract {

namespace {

// The result points into ids, so it is valid only while that vector stays unchanged; null means
// that no line passed the test.
template <typename Test>
const CrossId* firstLine(const std::vector<CrossId>& ids, Test test) {
  const auto found = std::find_if(ids.begin(), ids.end(), test);
  return found == ids.end() ? nullptr : &*found;
}

// The cross-identification line of a record: without a letter, the first
// line with an SAO number; else its letter's line, and for the primary
// record failing that the line without a letter.
const CrossId* crossIdOf(const std::vector<CrossId>& ids, const std::string& letter, bool primary) {
  if (letter.empty()) return firstLine(ids, [](const CrossId& id) { return id.sao.has_value(); });
  if (const CrossId* own = firstLine(ids, [&](const CrossId& id) { return id.component == letter; })) return own;
  // A companion stops here, since the line without a letter would give it the numbers meant for
  // the primary record.
  if (!primary) return nullptr;
  return firstLine(ids, [](const CrossId& id) { return id.component.empty(); });
}

// The lowest component index among the records of each HIP number: the
// record the number itself names (A of a pair, or a lone B).
std::map<std::int32_t, int> primaryComponents(const std::vector<ZoneFile>& files) {
  std::map<std::int32_t, int> primary;
  for (const ZoneFile& file : files) {
    for (const ZoneStar& star : file.stars) {
      if (star.hip == 0) continue;
      const auto [at, added] = primary.emplace(star.hip, star.component);
      // The records may come in any order: indexes 2 and then 1 for one HIP number leave 1.
      if (!added) at->second = std::min(at->second, star.component);
    }
  }
  return primary;
}

// Index 0 is the empty first line of the list and stands for no type. Index 0, an index past the
// end and a type that yields no class all fall back to the colour, whereas addHipparcosStars
// throws for an index past the end.
std::string spectralClassOfRecord(const ZoneStar& star, const std::vector<std::string>& spectralTypes) {
  if (star.spectralIndex > 0 && star.spectralIndex < spectralTypes.size()) {
    const std::string known = spectralClassOf(spectralTypes[star.spectralIndex]);
    if (!known.empty()) return known;
  }
  return spectralClassFromColour(star.bMinusV);
}

FaintStar faintStarOf(const ZoneStar& record, const FaintStarInputs& in, const std::map<std::int32_t, int>& primaries) {
  const std::string letter = record.hip != 0 ? componentLetter(in.componentLetters, record.component) : "";
  FaintStar star;
  star.position = {record.position.raHours, record.position.decDegrees};
  star.magnitude = record.magnitude;
  star.spectralClass = spectralClassOfRecord(record, in.spectralTypes);
  if (record.hip == 0) return star;

  const auto ids = in.sources.crossIds.find(record.hip);
  // at() finds the number because primaries was built from the same files. If a star's records 1
  // and 2 have the letters A and B, record 1 gets the HIP number, while record 2 keeps 0 and has
  // SAO and HD numbers only from a B line.
  const bool primary = primaries.at(record.hip) == record.component;
  const CrossId* id = ids == in.sources.crossIds.end() ? nullptr : crossIdOf(ids->second, letter, primary);
  if (id != nullptr && id->sao) star.sao = *id->sao;
  if (primary) star.hip = record.hip;
  if (letter.empty()) {
    star.hd = hdNumberOf(record.hip, id != nullptr ? *id : CrossId{}, in.sources).value_or(0);
    const auto known = in.sources.stars.find(record.hip);
    if (known != in.sources.stars.end()) {
      star.position = known->second.position;
      star.magnitude = known->second.magnitude;
    }
  } else if (id != nullptr && id->hd) {
    star.hd = *id->hd;
  }
  return star;
}

}  // namespace

std::vector<FaintStar> selectFaintStars(const FaintStarInputs& inputs) {
  const std::map<std::int32_t, int> primaries = primaryComponents(inputs.zoneFiles);
  std::vector<FaintStar> stars;
  for (const ZoneFile& file : inputs.zoneFiles) {
    for (const ZoneStar& record : file.stars) stars.push_back(faintStarOf(record, inputs, primaries));
  }
  // Compares the full values after faintStarOf has replaced positions, so rows whose RA prints
  // alike at six decimals may seem out of order by declination.
  std::sort(stars.begin(), stars.end(), [](const FaintStar& a, const FaintStar& b) {
    return std::tie(a.position.raHours, a.position.decDegrees, a.sao, a.magnitude, a.hip) <
           std::tie(b.position.raHours, b.position.decDegrees, b.sao, b.magnitude, b.hip);
  });
  return stars;
}

TsvTable faintStarTable(const std::vector<FaintStar>& stars) {
  TsvTable table;
  table.header = tableHeader(
      "faint stars, the stars of the stellarium-data zone files, Hipparcos and Tycho stars to about V 10.5, "
      "less the Tycho entries in the cores of globular clusters and galaxies brighter than these hold (J2000; V magnitude; spectral class letter and subclass digit; SAO, HIP and HD numbers, empty when none)",
      {std::string(kD3Package) + ": data/stars.14.json (position and V of Hipparcos stars)",
       std::string(kStellariumPackage) +
           ": stars/default/stars_0_0v0_8.cat, stars_1_0v0_8.cat, stars_2_0v0_8.cat, stars_3_1v0_4.cat "
           "(positions, magnitudes, B-V, components), stars_hip_sp_0v0_4.cat (spectral type), "
           "stars_hip_cids_0v0_0.cat (component letters), cross-id.dat (SAO, HD)"},
      stars.size(), "RA_hours, then Dec_degrees, SAO, Vmag");
  table.columns = {"SAO", "HIP", "RA_hours", "Dec_degrees", "Vmag", "Sp", "HD"};
  auto numberOrEmpty = [](std::int32_t n) { return n > 0 ? std::to_string(n) : std::string(); };
  for (const FaintStar& s : stars) {
    table.rows.push_back({numberOrEmpty(s.sao), numberOrEmpty(s.hip), fixed(s.position.raHours, 6),
                          fixed(s.position.decDegrees, 5), fixed(s.magnitude, 2), s.spectralClass,
                          numberOrEmpty(s.hd)});
  }
  return table;
}

}  // namespace noctavel::extract
