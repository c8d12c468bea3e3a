#pragma once
// Faint-star rows that are not stars: the Tycho part of the zone files holds
// entries in the crowded cores of globular clusters and on the nuclei of
// galaxies, far brighter than any star such an object holds (65 "stars" of
// V 5.5 to 8 in the core of Omega Centauri, one of V 5.8 on NGC 4414).
//
// The rule: a row without a HIP number is left out when it lies within a
// quarter of the smaller listed dimension of a globular cluster or a galaxy
// of the deep-sky table (half its radius) and is brighter than the object's
// magnitude plus 4, and for a globular cluster brighter than V 9.5 in any
// case. Such a star alone would give more than a fortieth of the object's
// light, where the stars of a galaxy give far less; and no globular cluster
// holds a star brighter than V 9.5 (the brightest giants of the nearest ones,
// NGC 6397 and M4, are V 10). A real star that bright in front of so small a
// patch is rare (counted round the cores, about 15 over the whole sky) and is
// mostly a Hipparcos star, which the rule keeps.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deep_sky_table.h"
#include "faint_star_selection.h"

namespace noctavel::extract {

// A globular cluster or galaxy with a magnitude and a size: where no star of
// the Tycho part can be brighter than `brightestStar`.
struct StarlessCore {
  std::string object;
  SkyPosition centre;
  double radiusDegrees = 0;  // a quarter of the smaller dimension
  double brightestStar = 0;  // the object's magnitude + 4; at least V 9.5 for a globular cluster
};

inline constexpr double kCoreFractionOfSmallerDimension = 0.25;
inline constexpr double kMagnitudesBelowTheObject = 4.0;
inline constexpr double kBrightestGlobularStar = 9.5;

// The smaller dimension of a SIZE text ("8.3'x3.5'", "27'", "50\"x40\"") in
// arcminutes; nullopt for "-" or an unreadable text.
std::optional<double> smallerDimensionArcmin(std::string_view size);

// The cores of the globular clusters and galaxies that have a magnitude and
// a size, in the order of the objects.
std::vector<StarlessCore> starlessCores(const std::vector<DeepSkyObject>& objects);

struct ArtefactRemoval {
  std::vector<FaintStar> kept;       // in the order given
  std::vector<std::string> removedIn;  // per removed row, the object whose core held it
};

// The rows the rule keeps; the order is unchanged.
ArtefactRemoval withoutCoreArtefacts(const std::vector<FaintStar>& stars, const std::vector<StarlessCore>& cores);

}  // namespace noctavel::extract
