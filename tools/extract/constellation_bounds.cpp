/*
 * Finds the region that holds a sky position by counting boundary crossings. fromGeoJson precesses
 * the polygon corners to B1875 and the constructor marks the region around the north pole;
 * constellationAt precesses the asked position the same way and tries the regions in order, so the
 * first match wins. Vertices and position must share that frame for the straight-edge test in
 * contains to hold.
 */
#include "constellation_bounds.h"

#include <cmath>
#include <stdexcept>

#include "precession.h"

namespace noctavel::extract {

namespace {

// Angle difference folded into (-180, 180].
double wrapped(double degrees) {
  // Going from 350 to 10 degrees, the difference -340 folds to 20, the short way across zero.
  double angle = std::fmod(degrees, 360.0);
  if (angle <= -180.0) angle += 360.0;
  if (angle > 180.0) angle -= 360.0;
  return angle;
}

bool encirclesNorthPole(const std::vector<ConstellationBounds::Vertex>& ring) {
  double winding = 0;
  double declinations = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto& a = ring[i];
    const auto& b = ring[(i + 1) % ring.size()];
    winding += wrapped(b.raDegrees - a.raDegrees);
    declinations += a.decDegrees;
  }
  // The short steps around a ring add up to 360 or -360 degrees when it circles a pole and to 0
  // otherwise. The sign of the summed declinations tells north from south.
  return std::abs(winding) > 180.0 && declinations > 0;
}

}  // namespace

ConstellationBounds::ConstellationBounds(std::vector<Region> regions) : regions_(std::move(regions)) {
  // Computed from the ring here, whatever flag the caller passed in.
  for (Region& region : regions_) region.aroundNorthPole = encirclesNorthPole(region.ring);
}

ConstellationBounds ConstellationBounds::fromGeoJson(const nlohmann::json& featureCollection,
                                                     const std::vector<std::string>& labels) {
  const auto& features = featureCollection.at("features");
  // Labels are matched to polygons by index alone, so unequal counts must stop the run.
  if (features.size() != labels.size()) {
    throw std::runtime_error("constellation boundaries: " + std::to_string(features.size()) + " polygons for " +
                             std::to_string(labels.size()) + " constellations");
  }
  std::vector<Region> regions;
  for (std::size_t i = 0; i < features.size(); ++i) {
    const auto& geometry = features[i].at("geometry");
    if (geometry.at("type") != "Polygon") throw std::runtime_error("constellation boundary is not a polygon");
    Region region{labels[i], {}, false};
    for (const auto& point : geometry.at("coordinates").at(0)) {
      double ra = std::fmod(point.at(0).get<double>(), 360.0);
      if (ra < 0) ra += 360.0;
      const EquatorialDegrees b1875 = precessFromJ2000({ra, point.at(1).get<double>()}, kCenturiesToB1875);
      region.ring.push_back({b1875.ra, b1875.dec});
    }
    // GeoJSON rings repeat the first vertex at the end.
    if (region.ring.size() > 1 && region.ring.front().raDegrees == region.ring.back().raDegrees &&
        region.ring.front().decDegrees == region.ring.back().decDegrees) {
      // The loops over a ring close it themselves by wrapping the index, so a kept duplicate would
      // add a zero-length edge and count its declination twice.
      region.ring.pop_back();
    }
    regions.push_back(std::move(region));
  }
  return ConstellationBounds(std::move(regions));
}

bool ConstellationBounds::contains(const Region& region, double raDegrees, double decDegrees) {
  bool inside = false;
  const auto& ring = region.ring;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vertex& a = ring[i];
    const Vertex& b = ring[(i + 1) % ring.size()];
    // Longitudes relative to the point's meridian.
    const double xa = wrapped(a.raDegrees - raDegrees);
    const double xb = xa + wrapped(b.raDegrees - a.raDegrees);
    // A vertex exactly on the meridian counts as not positive, so two edges meeting there and
    // passing through give one crossing, not two or none.
    if ((xa > 0) == (xb > 0)) continue;
    if (std::abs(xb) > 180.0 || std::abs(xa) > 180.0) continue;  // crosses the opposite meridian
    // Declination where the edge meets the meridian. From xa = -10 at 20 degrees to xb = 30 at 40
    // degrees this is 25, which flips the parity for a point at 10 but not for one at 30. The
    // signs differ, so xb - xa is not zero.
    const double crossing = a.decDegrees + (0.0 - xa) * (b.decDegrees - a.decDegrees) / (xb - xa);
    if (crossing > decDegrees) inside = !inside;
  }
  return region.aroundNorthPole ? !inside : inside;
}

std::optional<std::string> ConstellationBounds::constellationAt(double raHours, double decDegrees) const {
  const EquatorialDegrees b1875 = precessFromJ2000({raHours * 15.0, decDegrees}, kCenturiesToB1875);
  for (const Region& region : regions_) {
    if (contains(region, b1875.ra, b1875.dec)) return region.label;
  }
  return std::nullopt;
}

}  // namespace noctavel::extract
