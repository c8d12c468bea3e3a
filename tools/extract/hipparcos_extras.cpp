/*
 * Fills a map from HIP number to magnitude, spectral type and parallax, joining each star to its
 * type by line number in the spectral list. The list must therefore be split before any catalogue
 * is decoded. Catalogues added one after another share the map, where the first record of a HIP
 * number wins.
 */
#include "hipparcos_extras.h"

#include <stdexcept>

#include "stellarium_tables.h"
#include "zone_files.h"

namespace noctavel::extract {

// Blank lines are kept, since a line's position is the index that stars refer to. The text
// "a\nb\n" gives "a", "b" and a last empty line, and empty text gives one empty line.
std::vector<std::string> splitSpectralList(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

void decodeHipparcosCatalogue(std::string_view bytes, const std::vector<std::string>& spectralTypes,
                              std::map<std::int32_t, HipparcosExtra>& byHip, const std::string& name) {
  addHipparcosStars(parseZoneFile(bytes, name), spectralTypes, byHip, name);
}

void addHipparcosStars(const ZoneFile& file, const std::vector<std::string>& spectralTypes,
                       std::map<std::int32_t, HipparcosExtra>& byHip, const std::string& name) {
  for (const ZoneStar& star : file.stars) {
    if (star.hip == 0) continue;  // Tycho stars without a Hipparcos number
    HipparcosExtra extra;
    extra.magnitude = star.magnitude;
    if (star.spectralIndex >= spectralTypes.size()) {
      throw std::runtime_error(name + ": HIP " + std::to_string(star.hip) + ": spectral index beyond the spectral list");
    }
    extra.spectralType = spectralTypes[star.spectralIndex];
    // The catalogue holds hundredths of a milli-arcsecond: 1250 becomes 12.5.
    extra.parallaxMas = star.parallax / 100.0;
    byHip.emplace(star.hip, std::move(extra));
  }
}

std::map<std::int32_t, HipparcosExtra> readHipparcosExtras(const std::filesystem::path& starsDirectory) {
  const std::vector<std::string> spectralTypes =
      splitSpectralList(readWholeFile(starsDirectory / "stars_hip_sp_0v0_4.cat"));
  std::map<std::int32_t, HipparcosExtra> byHip;
  for (const char* name : {"stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat"}) {
    decodeHipparcosCatalogue(readWholeFile(starsDirectory / name), spectralTypes, byHip, name);
  }
  return byHip;
}

}  // namespace noctavel::extract
