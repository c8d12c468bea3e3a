#include "faint_star_artefacts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace noctavel::extract {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180.0;

// One dimension at the front of `text`: a number and its unit, ' or ".
std::optional<double> dimensionArcmin(std::string_view& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + text.size()) return std::nullopt;
  const char unit = *end;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  if (unit == '\'') return value;
  if (unit == '"') return value / 60.0;
  return std::nullopt;
}

double cosDistance(const SkyPosition& a, const SkyPosition& b) {
  return std::sin(a.decDegrees * kRadians) * std::sin(b.decDegrees * kRadians) +
         std::cos(a.decDegrees * kRadians) * std::cos(b.decDegrees * kRadians) *
             std::cos((a.raHours - b.raHours) * 15.0 * kRadians);
}

}  // namespace

std::optional<double> smallerDimensionArcmin(std::string_view size) {
  const std::optional<double> first = dimensionArcmin(size);
  if (!first || *first <= 0) return std::nullopt;
  if (size.empty()) return first;
  if (size.front() != 'x') return std::nullopt;
  size.remove_prefix(1);
  const std::optional<double> second = dimensionArcmin(size);
  if (!second || *second <= 0 || !size.empty()) return std::nullopt;
  return std::min(*first, *second);
}

std::vector<StarlessCore> starlessCores(const std::vector<DeepSkyObject>& objects) {
  constexpr std::int64_t kUnknownMagnitude = 32767;
  std::vector<StarlessCore> cores;
  for (const DeepSkyObject& object : objects) {
    if (object.type != "GLOBULAR CLUSTER" && object.type != "GALAXY") continue;
    if (object.magnitude == kUnknownMagnitude) continue;
    const std::optional<double> smaller = smallerDimensionArcmin(object.size);
    if (!smaller) continue;
    double brightest = static_cast<double>(object.magnitude) / 10.0 + kMagnitudesBelowTheObject;
    if (object.type == "GLOBULAR CLUSTER") brightest = std::max(brightest, kBrightestGlobularStar);
    cores.push_back({object.object, object.position, *smaller * kCoreFractionOfSmallerDimension / 60.0, brightest});
  }
  return cores;
}

ArtefactRemoval withoutCoreArtefacts(const std::vector<FaintStar>& stars, const std::vector<StarlessCore>& cores) {
  // The rows without a HIP number by declination, so each core looks only
  // at its own band.
  std::vector<std::size_t> byDec;
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i].hip == 0) byDec.push_back(i);
  std::sort(byDec.begin(), byDec.end(), [&](std::size_t a, std::size_t b) {
    return stars[a].position.decDegrees < stars[b].position.decDegrees;
  });
  std::vector<const StarlessCore*> removedBy(stars.size(), nullptr);
  for (const StarlessCore& core : cores) {
    const double low = core.centre.decDegrees - core.radiusDegrees;
    const double high = core.centre.decDegrees + core.radiusDegrees;
    auto it = std::lower_bound(byDec.begin(), byDec.end(), low,
                               [&](std::size_t i, double dec) { return stars[i].position.decDegrees < dec; });
    const double cosRadius = std::cos(core.radiusDegrees * kRadians);
    for (; it != byDec.end() && stars[*it].position.decDegrees <= high; ++it) {
      const FaintStar& star = stars[*it];
      if (removedBy[*it] == nullptr && star.magnitude < core.brightestStar &&
          cosDistance(star.position, core.centre) >= cosRadius)
        removedBy[*it] = &core;
    }
  }
  ArtefactRemoval result;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (removedBy[i] == nullptr) {
      result.kept.push_back(stars[i]);
    } else {
      result.removedIn.push_back(removedBy[i]->object);
    }
  }
  return result;
}

}  // namespace noctavel::extract
