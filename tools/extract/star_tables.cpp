/*
 * Joins the Bright Star Catalogue with Hipparcos data and proper names, and lays the results out
 * as two source tables. selectBrightStars first has hipparcosMatches pair HR numbers with HIP
 * numbers, then fills one BrightStar per catalogue entry, matched or not. selectStarNames takes
 * that finished list and attaches names by HIP or HD number. The two table functions only format,
 * so selection and sorting must be done before they run. Lookups hand out pointers into
 * StarSources or the star list, which must stay unchanged while those are in use.
 */
#include "star_tables.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "number_format.h"
#include "sky/sky_vector.h"
#include "source_notes.h"
#include "text_cleanup.h"

namespace noctavel::extract {

namespace {

constexpr std::size_t kSpectralTypeWidth = 18;  // column of 20 less its two leading blanks
constexpr std::size_t kStarNameWidth = 39;

const std::vector<std::string> kBrightStarSources{
    std::string(kBrightStarCatalogue) + ": membership, HR, HD, SAO, Bayer, Flamsteed, constellation, V, spectral "
                                        "type, double-star magnitude difference and separation, J2000 position",
    std::string(kD3Package) + ": data/stars.14.json (Hipparcos position), data/constellations.bounds.json",
    std::string(kStellariumPackage) + ": stars/default/cross-id.dat (HR to HIP), stars_0_0v0_8.cat, "
                                      "stars_1_0v0_8.cat, stars_2_0v0_8.cat (parallax), hip_plx_err.dat "
                                      "(parallax error)",
};

// `field` selects the optional member to test, so one loop can serve any of the numbers. The
// result points into `ids`, or is null when no line has that number.
const CrossId* firstWith(const std::vector<CrossId>& ids, std::optional<std::int32_t> CrossId::*field) {
  for (const CrossId& id : ids) {
    if (id.*field) return &id;
  }
  return nullptr;
}

// Finds without inserting, which operator[] would do, and so works on const maps. The pointer
// refers to the value inside the map; null means the key is absent.
template <typename Map>
const typename Map::mapped_type* lookUp(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Saturates instead of wrapping: 40000 becomes 32767.
std::int64_t clampedTo16Bits(std::int64_t value) { return std::clamp<std::int64_t>(value, -32768, 32767); }

}  // namespace

std::optional<std::int32_t> hdNumberOf(std::int32_t hip, const CrossId& preferred, const StarSources& sources) {
  if (preferred.hd) return preferred.hd;
  if (const auto* ids = lookUp(sources.crossIds, hip)) {
    if (const CrossId* withHd = firstWith(*ids, &CrossId::hd)) return withHd->hd;
  }
  // The last source may lack an HD number too, in which case its empty optional is passed on.
  if (const auto* name = lookUp(sources.names, hip)) return name->hd;
  return std::nullopt;
}

namespace {

// A Hipparcos position this far from the catalogue's own is another star
// (the catalogue's own positions are off by up to some 45" for a few stars).
constexpr double kMaxMatchArcseconds = 60.0;

double separationArcseconds(const SkyPosition& a, const SkyPosition& b) {
  return degreesBetween({a.raHours, a.decDegrees}, {b.raHours, b.decDegrees}) * 3600.0;
}

struct HipparcosCandidate {
  std::int32_t hip = 0;
  std::optional<std::int32_t> sao;
};

// HR number to the Hipparcos stars cross-id.dat gives it on a line of the
// star itself (no component letter, or "A"), not of one of its other
// components, which Hipparcos measured as one with it.
std::map<std::int32_t, std::vector<HipparcosCandidate>> hipparcosCandidates(const StarSources& sources) {
  std::map<std::int32_t, std::vector<HipparcosCandidate>> byHr;
  for (const auto& [hip, ids] : sources.crossIds) {
    // A line without a HIP number is stored under 0 and is skipped here. Requiring the star to be
    // in sources.stars is what lets bestCandidate and hipparcosMatches call at() without a throw.
    if (hip <= 0 || !sources.stars.contains(hip)) continue;
    for (const CrossId& id : ids) {
      if (id.hr && (id.component.empty() || id.component == "A")) byHr[*id.hr].push_back({hip, id.sao});
    }
  }
  return byHr;
}

// Of several Hipparcos stars with one HR number (14 Aur and its companion),
// the one with the catalogue's SAO number, else the one nearest its V.
const HipparcosCandidate* bestCandidate(const std::vector<HipparcosCandidate>& candidates, const BscEntry& entry,
                                        const StarSources& sources) {
  const HipparcosCandidate* best = nullptr;
  double bestDifference = 0;
  for (const HipparcosCandidate& candidate : candidates) {
    // An equal SAO number settles the choice at once, whatever the magnitudes. The test for a
    // positive number is needed because 0 stands for "none" in the catalogue entry.
    if (entry.sao > 0 && candidate.sao == entry.sao) return &candidate;
    const double difference = std::abs(sources.stars.at(candidate.hip).magnitude - entry.visualMagnitude);
    // For V 5.0 and candidates of 7.9 and 5.1 the differences are 2.9 and 0.1, so the second wins.
    // On a tie the earlier candidate stays, which is the one with the lower HIP number, since the
    // candidates were gathered in map order.
    if (best == nullptr || difference < bestDifference) {
      best = &candidate;
      bestDifference = difference;
    }
  }
  return best;
}

}  // namespace

std::string spectralClassOf(const std::string& spectralType) {
  // The search is case-sensitive, so lower-case prefixes are passed over: "gK0" gives "K0". Only
  // the character directly after the letter can add a digit, so "DA2" gives just "D". A text
  // without any of the letters gives an empty string.
  const std::size_t letter = spectralType.find_first_of("OBAFGKMCRNSWD");
  if (letter == std::string::npos) return "";
  std::string code(1, spectralType[letter]);
  if (letter + 1 < spectralType.size() && std::isdigit(static_cast<unsigned char>(spectralType[letter + 1]))) {
    code += spectralType[letter + 1];
  }
  return code;
}

std::string brightStarDesignation(const BscEntry& entry, const std::string& constellation) {
  const auto padded = [](std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  };
  const std::string suffix = padded(constellation, 3);
  // A Bayer letter takes precedence over a Flamsteed number. Both branches fill four characters
  // before the constellation, so the total stays at seven: number 58 in Ori gives "58  Ori".
  if (!entry.bayer.empty()) return padded(entry.bayer, 3) + entry.superscript + suffix;
  if (entry.flamsteed > 0) return padded(std::to_string(entry.flamsteed), 4) + suffix;
  return "    " + suffix;
}

std::int64_t trustedParallax(double parallaxMas, std::optional<double> errorMas) {
  // Written with negated comparisons so that a NaN parallax or error also ends in 0. For 10 mas
  // the error must be below 2: an error of 1.5 gives 100, an error of exactly 2 gives 0.
  if (!(parallaxMas > 0) || !errorMas || !(*errorMas < kMaxParallaxRelativeError * parallaxMas)) return 0;
  return clampedTo16Bits(roundToInteger(parallaxMas * 10));
}

// The Hipparcos star of each catalogue entry, by HR number: its best
// candidate when that lies near the catalogue's position, and only for one
// entry, the one nearest its magnitude (17 Hya A and B share one).
std::map<std::int32_t, std::int32_t> hipparcosMatches(const StarSources& sources) {
  const auto candidatesByHr = hipparcosCandidates(sources);
  // Keyed by HIP so that two entries claiming one star meet in the same slot. The pointers refer
  // to elements of sources.brightStars.
  std::map<std::int32_t, const BscEntry*> entryByHip;
  for (const BscEntry& entry : sources.brightStars) {
    const auto* candidates = lookUp(candidatesByHr, entry.hr);
    const HipparcosCandidate* match = candidates != nullptr ? bestCandidate(*candidates, entry, sources) : nullptr;
    if (match == nullptr) continue;
    const HipparcosStar& star = sources.stars.at(match->hip);
    // An entry whose best candidate lies too far away stays unmatched; its other candidates are
    // not tried.
    if (separationArcseconds(entry.position, star.position) >= kMaxMatchArcseconds) continue;
    const auto [held, added] = entryByHip.emplace(match->hip, &entry);
    // emplace leaves an existing holder in place, so a later entry must be strictly nearer in
    // magnitude to replace it. The entry that loses gets no second choice and keeps its catalogue
    // position.
    if (!added && std::abs(star.magnitude - entry.visualMagnitude) <
                      std::abs(star.magnitude - held->second->visualMagnitude)) {
      held->second = &entry;
    }
  }
  std::map<std::int32_t, std::int32_t> hipByHr;
  for (const auto& [hip, entry] : entryByHip) hipByHr.emplace(entry->hr, hip);
  return hipByHr;
}

std::vector<BrightStar> selectBrightStars(const StarSources& sources, const ConstellationBounds& bounds) {
  const std::map<std::int32_t, std::int32_t> hipByHr = hipparcosMatches(sources);
  std::vector<BrightStar> selected;
  for (const BscEntry& entry : sources.brightStars) {
    BrightStar bright;
    bright.hr = entry.hr;
    bright.hd = entry.hd;
    bright.sao = entry.sao;
    bright.flamsteed = entry.flamsteed;
    bright.position = entry.position;
    if (const std::int32_t* hip = lookUp(hipByHr, entry.hr)) {
      bright.hip = *hip;
      // Overrides the catalogue position set above. The parallax keeps its default 0 unless the
      // star has an extras record and passes trustedParallax.
      bright.position = sources.stars.at(*hip).position;
      if (const HipparcosExtra* extra = lookUp(sources.extras, *hip)) {
        const double* error = lookUp(sources.parallaxErrors, *hip);
        bright.parallax = trustedParallax(extra->parallaxMas, error ? std::optional(*error) : std::nullopt);
      }
    }
    std::string constellation = entry.constellation;
    if (constellation.empty()) {
      // The lookup uses the catalogue's own position even when a Hipparcos position was adopted.
      // If no constellation is found, the empty label is later padded to three blanks.
      const std::string label = bounds.constellationAt(entry.position.raHours, entry.position.decDegrees).value_or("");
      // Both parts of Serpens carry the one abbreviation in star designations.
      constellation = label.starts_with("Ser") ? "Ser" : label;
    }
    bright.designation = brightStarDesignation(entry, constellation);
    // Stored as whole tenths: -1.46 becomes -14.6 and rounds to -15.
    bright.visualMagnitude = clampedTo16Bits(roundToInteger(entry.visualMagnitude * 10));
    bright.spectralType = entry.spectralType.substr(0, kSpectralTypeWidth);
    if (entry.deltaMag) bright.deltaMag = roundToInteger(*entry.deltaMag * 100);
    if (entry.separation) bright.separation = roundToInteger(*entry.separation * 100);
    selected.push_back(std::move(bright));
  }
  // std::sort is not stable, so HR breaks ties between entries with the same HD number and keeps
  // the row order reproducible.
  std::sort(selected.begin(), selected.end(),
            [](const BrightStar& a, const BrightStar& b) { return std::pair(a.hd, a.hr) < std::pair(b.hd, b.hr); });
  return selected;
}

std::vector<StarName> selectStarNames(const std::vector<BrightStar>& brightStars, const StarSources& sources) {
  std::map<std::int32_t, const BrightStar*> byHip;
  std::map<std::int32_t, const BrightStar*> byHd;
  for (const BrightStar& star : brightStars) {
    // Unmatched stars all carry HIP 0 and must not be found under it. In both maps emplace keeps
    // the first star for a repeated key, so the order of brightStars decides; after
    // selectBrightStars that is the lowest HR number for a shared HD number.
    if (star.hip > 0) byHip.emplace(star.hip, &star);
    byHd.emplace(star.hd, &star);
  }
  std::vector<StarName> names;
  for (const auto& [hip, entry] : sources.names) {
    const std::string name = cutToWidth(tidyName(entry.name), kStarNameWidth);
    if (name.empty()) continue;
    // The Hipparcos match first; the source's own HD number for a star the
    // cross-identification leaves unmatched.
    const BrightStar* const* star = lookUp(byHip, hip);
    if (star == nullptr && entry.hd) star = lookUp(byHd, *entry.hd);
    // The HD number comes from the bright star found, but the HIP number from the name source, so
    // a row can show a HIP number that its bright star lacks. Names that fit no bright star are
    // dropped.
    if (star != nullptr) names.push_back({(*star)->hd, name, hip});
  }
  std::sort(names.begin(), names.end(), [](const StarName& a, const StarName& b) {
    return std::tie(a.hd, a.name, a.hip) < std::tie(b.hd, b.name, b.hip);
  });
  return names;
}

TsvTable brightStarTable(const std::vector<BrightStar>& stars) {
  // Keeps a measured 0 apart from a missing value: the first is written "0", the second as an
  // empty cell.
  const auto numberOrBlank = [](const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
  };
  TsvTable table;
  table.header = tableHeader("bright stars, table Stars of stardata.dbf", kBrightStarSources, stars.size(),
                             "HDNUM, then HR");
  table.columns = {"HDNUM", "CONSTELLATION", "RA", "DEC", "VISMAG", "DIS", "SPECTRALTYPE", "DELTAMAG", "SEPCOMP",
                   "HIP", "HR", "SAO", "FLAMSTEED"};
  for (const BrightStar& s : stars) {
    // The cells must follow the order of table.columns. Seven decimals of an hour are steps of
    // 0.0000015 degrees, about as fine as the six decimals used for declination. An unmatched star
    // gets HIP "0", while a missing SAO or Flamsteed number leaves its cell empty.
    table.rows.push_back({std::to_string(s.hd), s.designation, fixed(s.position.raHours, 7),
                          fixed(s.position.decDegrees, 6), std::to_string(s.visualMagnitude), std::to_string(s.parallax),
                          s.spectralType, numberOrBlank(s.deltaMag), numberOrBlank(s.separation), std::to_string(s.hip),
                          std::to_string(s.hr), s.sao > 0 ? std::to_string(s.sao) : "",
                          s.flamsteed > 0 ? std::to_string(s.flamsteed) : ""});
  }
  return table;
}

TsvTable starNameTable(const std::vector<StarName>& names) {
  TsvTable table;
  table.header = tableHeader("proper names of the bright stars, table StarName of stardata.dbf",
                             {std::string(kD3Package) + ": data/starnames.json (name by HIP)"}, names.size(),
                             "HDCAT, then NAME");
  table.columns = {"HDCAT", "NAME", "HIP"};
  for (const StarName& n : names) table.rows.push_back({std::to_string(n.hd), n.name, std::to_string(n.hip)});
  return table;
}

}  // namespace noctavel::extract
