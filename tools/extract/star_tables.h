#pragma once
// The bright-star, star-name and faint-star source tables.
//
// Bright stars: every star of the Bright Star Catalogue, one row per HR
// number, with its HD and SAO numbers, designation, V, spectral type and
// double-star values; position and parallax from Hipparcos where cross-id.dat
// matches the HR number to a Hipparcos star, the catalogue's own J2000
// position otherwise. Star names: the proper names of starnames.json for
// those stars, by HD number. (The faint-star table is faint_star_selection.h.)

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bright_star_catalogue.h"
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
  std::vector<BscEntry> brightStars;
  std::map<std::int32_t, double> parallaxErrors;  // mas, by HIP
};

// A parallax is shown as a distance only when its standard error is below
// this fraction of it.
inline constexpr double kMaxParallaxRelativeError = 0.2;

struct BrightStar {
  std::int32_t hip = 0;              // 0 when Hipparcos has no match
  std::int32_t hr = 0;
  std::int32_t hd = 0;
  std::int32_t sao = 0;              // 0 when none
  std::int32_t flamsteed = 0;        // 0 when none
  std::string designation;           // 7 characters
  SkyPosition position;
  std::int64_t visualMagnitude = 0;  // tenths
  std::int64_t parallax = 0;         // tenths of a milli-arcsecond; 0 unknown or too uncertain
  std::string spectralType;          // without the two leading blanks of the column
  std::optional<std::int64_t> deltaMag;    // hundredths of a magnitude
  std::optional<std::int64_t> separation;  // hundredths of an arcsecond
};

struct StarName {
  std::int32_t hd = 0;
  std::string name;
  std::int32_t hip = 0;
};

// HD number of a Hipparcos star: that of the preferred cross-identification
// line, else of its first line with one, else of starnames.json.
std::optional<std::int32_t> hdNumberOf(std::int32_t hip, const CrossId& preferred, const StarSources& sources);

std::vector<BrightStar> selectBrightStars(const StarSources& sources, const ConstellationBounds& bounds);

// The 7-character designation of a catalogue entry: Greek letter (3),
// superscript digit or blank, constellation; else the Flamsteed number in 4;
// else four blanks and the constellation.
std::string brightStarDesignation(const BscEntry& entry, const std::string& constellation);

// Parallax in tenths of a milli-arcsecond when its error is known and below
// kMaxParallaxRelativeError of it, else 0.
std::int64_t trustedParallax(double parallaxMas, std::optional<double> errorMas);
std::vector<StarName> selectStarNames(const std::vector<BrightStar>& brightStars, const StarSources& sources);

// Class letter and subclass digit of a spectral type: the first of the
// letters O B A F G K M (and the rarer C R N S W D) in capitals, with the
// digit after it when there is one ("kA2hA5mA7V" gives "A2").
std::string spectralClassOf(const std::string& spectralType);

TsvTable brightStarTable(const std::vector<BrightStar>& stars);
TsvTable starNameTable(const std::vector<StarName>& names);

}  // namespace noctavel::extract
