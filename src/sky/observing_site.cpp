/*
 * Reads an observer's site from text and checks its ranges. parseSite splits at the commas, has
 * decimalNumber read each part strictly, and passes the filled site to siteProblem, whose message
 * goes back through `problem`.
 */
#include "sky/observing_site.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "common/blanks.h"

namespace noctavel {

std::optional<double> decimalNumber(std::string_view typed) {
  const std::string trimmedText = trimmed(typed);
  std::string_view text = trimmedText;
  // from_chars reads a leading minus but refuses a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "12x"; the finite check refuses "inf" and "nan",
  // which from_chars reads as numbers.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string siteProblem(const ObservingSite& site) {
  // These ranges are tested as negations so that NaN, which fails every comparison, is refused.
  if (!(site.latitude >= -90 && site.latitude <= 90)) return "Latitude must be -90 to 90";
  if (!(site.longitude >= -180 && site.longitude <= 180)) return "Longitude must be -180 to 180";
  if (!(site.elevation >= -500 && site.elevation <= 9000)) return "Elevation -500 to 9000 m only";
  return "";
}

std::optional<ObservingSite> parseSite(std::string_view text, std::string& problem) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t comma = text.find(',', start);
    // The piece after the last comma is kept even when empty, so "51,0," has three parts and fails
    // on the third instead of passing as two.
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) {
    problem = "Site must be LAT,LON or LAT,LON,ELEV";
    return std::nullopt;
  }
  ObservingSite site;
  auto latitude = decimalNumber(parts[0]);
  auto longitude = decimalNumber(parts[1]);
  // An elevation left out means sea level, not the struct's default of 46.
  auto elevation = parts.size() == 3 ? decimalNumber(parts[2]) : std::optional<double>(0.0);
  if (!latitude || !longitude || !elevation) {
    problem = "Site must be LAT,LON or LAT,LON,ELEV in degrees and metres";
    return std::nullopt;
  }
  site.latitude = *latitude;
  site.longitude = *longitude;
  site.elevation = *elevation;
  problem = siteProblem(site);
  if (!problem.empty()) return std::nullopt;
  return site;
}

}  // namespace noctavel
