#pragma once
// The bright-star, star-name and faint-star source tables.
//
// Bright stars: every Hipparcos star of stars.14.json with an HR number in
// cross-id.dat, one row per Hipparcos star, keyed by its HD number (from the
// cross-identification, else from starnames.json; a star with none is left
// out). Star names: the proper names of starnames.json for those stars, by HD
// number. (The faint-star table is faint_star_selection.h.)

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "constellation_bounds.h"
#include "d3_sources.h"
#include "hipparcos_extras.h"
#include "stellarium_tables.h"
#include "tsv_writer.h"

namespace noctavel::extract {

struct StarSources {
  std::map<std::int32_t, HipparcosStar> stars;
  std::map<std::int32_t, std::vector<CrossId>> crossIds;
  std::map<std::int32_t, StarNameEntry> names;
  std::map<std::int32_t, HipparcosExtra> extras;
  std::map<std::int32_t, double> separations;
};

struct BrightStar {
  std::int32_t hip = 0;
  std::int32_t hr = 0;
  std::int32_t hd = 0;
  std::string designation;  // 7 characters
  SkyPosition position;
  std::int64_t visualMagnitude = 0;  // tenths
  std::int64_t parallax = 0;         // hundredths of an arcsecond
  std::string spectralType;          // without the two leading blanks of the column
  std::int64_t separation = 0;       // hundredths of an arcsecond, 0 if single
};

struct StarName {
  std::int32_t hd = 0;
  std::string name;
  std::int32_t hip = 0;
};

// HD number of a Hipparcos star: that of the preferred cross-identification
// line, else of its first line with one, else of starnames.json.
std::optional<std::int32_t> hdNumberOf(std::int32_t hip, const CrossId& preferred, const StarSources& sources);

// The IAU abbreviation of a star's constellation: starnames.json's when it is
// one of `abbreviations`, else the one whose boundaries hold the star.
std::string starConstellation(const StarNameEntry* name, const SkyPosition& position, const ConstellationBounds& bounds,
                              const std::set<std::string>& abbreviations);

std::vector<BrightStar> selectBrightStars(const StarSources& sources, const ConstellationBounds& bounds,
                                          const std::set<std::string>& abbreviations);
std::vector<StarName> selectStarNames(const std::vector<BrightStar>& brightStars, const StarSources& sources);

// Class letter and subclass digit of a spectral type: the first of the
// letters O B A F G K M (and the rarer C R N S W D) in capitals, with the
// digit after it when there is one ("kA2hA5mA7V" gives "A2").
std::string spectralClassOf(const std::string& spectralType);

TsvTable brightStarTable(const std::vector<BrightStar>& stars);
TsvTable starNameTable(const std::vector<StarName>& names);

}  // namespace noctavel::extract
