#include "star_tables.h"

#include <algorithm>
#include <string_view>

#include "number_format.h"
#include "source_notes.h"
#include "star_designation.h"
#include "text_cleanup.h"

namespace noctavel::extract {

namespace {

constexpr std::size_t kSpectralTypeWidth = 18;  // column of 20 less its two leading blanks
constexpr std::size_t kStarNameWidth = 39;

const std::vector<std::string> kBrightStarSources{
    std::string(kD3Package) + ": data/stars.14.json (HIP, V, position), data/starnames.json (Bayer, Flamsteed, "
                              "constellation, HD), data/constellations.bounds.json",
    std::string(kStellariumPackage) + ": stars/default/cross-id.dat (HD, HR), wds_hip_part.dat (separation), "
                                      "stars_0_0v0_8.cat, stars_1_0v0_8.cat, stars_2_0v0_8.cat, "
                                      "stars_hip_sp_0v0_4.cat (spectral type, parallax)",
};

const CrossId* firstWith(const std::vector<CrossId>& ids, std::optional<std::int32_t> CrossId::*field) {
  for (const CrossId& id : ids) {
    if (id.*field) return &id;
  }
  return nullptr;
}

template <typename Map>
const typename Map::mapped_type* lookUp(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

std::int64_t clampedTo16Bits(std::int64_t value) { return std::clamp<std::int64_t>(value, -32768, 32767); }

}  // namespace

std::optional<std::int32_t> hdNumberOf(std::int32_t hip, const CrossId& preferred, const StarSources& sources) {
  if (preferred.hd) return preferred.hd;
  if (const auto* ids = lookUp(sources.crossIds, hip)) {
    if (const CrossId* withHd = firstWith(*ids, &CrossId::hd)) return withHd->hd;
  }
  if (const auto* name = lookUp(sources.names, hip)) return name->hd;
  return std::nullopt;
}

std::string starConstellation(const StarNameEntry* name, const SkyPosition& position, const ConstellationBounds& bounds,
                              const std::set<std::string>& abbreviations) {
  if (name != nullptr && abbreviations.contains(name->constellation)) return name->constellation;
  const std::string label = bounds.constellationAt(position.raHours, position.decDegrees).value_or("");
  // Both parts of Serpens carry the one abbreviation in star designations.
  return label.starts_with("Ser") ? "Ser" : label;
}

std::string spectralClassOf(const std::string& spectralType) {
  const std::size_t letter = spectralType.find_first_of("OBAFGKMCRNSWD");
  if (letter == std::string::npos) return "";
  std::string code(1, spectralType[letter]);
  if (letter + 1 < spectralType.size() && std::isdigit(static_cast<unsigned char>(spectralType[letter + 1]))) {
    code += spectralType[letter + 1];
  }
  return code;
}

std::vector<BrightStar> selectBrightStars(const StarSources& sources, const ConstellationBounds& bounds,
                                          const std::set<std::string>& abbreviations) {
  std::vector<BrightStar> selected;
  for (const auto& [hip, star] : sources.stars) {
    const auto* ids = lookUp(sources.crossIds, hip);
    const CrossId* withHr = ids != nullptr ? firstWith(*ids, &CrossId::hr) : nullptr;
    if (withHr == nullptr) continue;
    const std::optional<std::int32_t> hd = hdNumberOf(hip, *withHr, sources);
    if (!hd) continue;

    const StarNameEntry* name = lookUp(sources.names, hip);
    BrightStar bright;
    bright.hip = hip;
    bright.hr = *withHr->hr;
    bright.hd = *hd;
    const std::string constellation = starConstellation(name, star.position, bounds, abbreviations);
    bright.designation = name != nullptr ? starDesignation(name->bayer, name->flamsteed, constellation)
                                         : starDesignation("", "", constellation);
    bright.position = star.position;
    bright.visualMagnitude = clampedTo16Bits(roundToInteger(star.magnitude * 10));
    if (const HipparcosExtra* extra = lookUp(sources.extras, hip)) {
      bright.parallax = clampedTo16Bits(roundToInteger(extra->parallaxMas / 10));
      bright.spectralType = extra->spectralType.substr(0, kSpectralTypeWidth);
    }
    if (const double* separation = lookUp(sources.separations, hip)) bright.separation = roundToInteger(*separation * 100);
    selected.push_back(std::move(bright));
  }
  std::sort(selected.begin(), selected.end(),
            [](const BrightStar& a, const BrightStar& b) { return std::pair(a.hd, a.hip) < std::pair(b.hd, b.hip); });
  return selected;
}

std::vector<StarName> selectStarNames(const std::vector<BrightStar>& brightStars, const StarSources& sources) {
  std::vector<StarName> names;
  for (const BrightStar& star : brightStars) {
    const StarNameEntry* entry = lookUp(sources.names, star.hip);
    if (entry == nullptr) continue;
    const std::string name = cutToWidth(tidyName(entry->name), kStarNameWidth);
    if (!name.empty()) names.push_back({star.hd, name, star.hip});
  }
  std::sort(names.begin(), names.end(), [](const StarName& a, const StarName& b) {
    return std::tie(a.hd, a.name, a.hip) < std::tie(b.hd, b.name, b.hip);
  });
  return names;
}

TsvTable brightStarTable(const std::vector<BrightStar>& stars) {
  TsvTable table;
  table.header = tableHeader("bright stars, table Stars of stardata.dbf", kBrightStarSources, stars.size(),
                             "HDNUM, then HIP");
  table.columns = {"HDNUM", "CONSTELLATION", "RA", "DEC", "VISMAG", "DIS", "SPECTRALTYPE", "DELTAMAG", "SEPCOMP",
                   "HIP", "HR"};
  for (const BrightStar& s : stars) {
    table.rows.push_back({std::to_string(s.hd), s.designation, fixed(s.position.raHours, 7),
                          fixed(s.position.decDegrees, 6), std::to_string(s.visualMagnitude), std::to_string(s.parallax),
                          s.spectralType, "0", std::to_string(s.separation), std::to_string(s.hip),
                          std::to_string(s.hr)});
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
