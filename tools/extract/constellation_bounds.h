#pragma once
// Which constellation a sky position lies in, from the boundary polygons of
// constellations.bounds.json. Their vertices are J2000 positions of the
// corners of the B1875 boundaries; vertices and the tested position are
// precessed back to B1875, where the edges are straight in right ascension
// and declination.
//
// A point is inside a polygon when a meridian arc from it to the north pole
// crosses the polygon's edges an odd number of times, edges interpolated
// linearly in right ascension and declination. For the one polygon that
// encircles the north pole the parity is the other way round.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace noctavel::extract {

class ConstellationBounds {
public:
  struct Vertex {  // B1875
    double raDegrees;
    double decDegrees;
  };
  struct Region {
    std::string label;
    std::vector<Vertex> ring;
    bool aroundNorthPole = false;
  };

  explicit ConstellationBounds(std::vector<Region> regions);

  // The polygons of the GeoJSON file; `labels` names them in file order
  // (Serpens' two parts need two labels for one file id).
  static ConstellationBounds fromGeoJson(const nlohmann::json& featureCollection,
                                         const std::vector<std::string>& labels);

  // Label of the first region holding the point; nullopt for none.
  std::optional<std::string> constellationAt(double raHours, double decDegrees) const;

private:
  static bool contains(const Region& region, double raDegrees, double decDegrees);
  std::vector<Region> regions_;
};

}  // namespace noctavel::extract
