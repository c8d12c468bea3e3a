#pragma once
// The faint-star source table: every star of the four zone files of
// stellarium-data (the Hipparcos stars and the Tycho stars to about V 10.5),
// one row per record.
//
// A record of a Hipparcos star without a component letter takes the J2000
// position and V of stars.14.json (some records of fast-moving stars hold
// their 1991.25 position); every other record keeps its own decoded position
// and magnitude. SAO and HD numbers come from the cross-identification line
// of the record's HIP number and component letter; the primary record of a
// HIP number (the one with the lowest component index: A, or a lone B) also
// takes the line without a letter, and carries the HIP number. The spectral class is that of the
// record's spectral type, else derived from its B-V.

#include <cstdint>
#include <string>
#include <vector>

#include "star_tables.h"
#include "tsv_writer.h"
#include "zone_files.h"

namespace noctavel::extract {

struct FaintStar {
  std::int32_t sao = 0;  // 0 when none
  std::int32_t hip = 0;  // for the primary record of a HIP number; 0 for Tycho stars and companions
  std::int32_t hd = 0;   // 0 when none
  SkyPosition position;
  double magnitude = 0;
  std::string spectralClass;  // class letter and subclass digit
};

struct FaintStarInputs {
  const StarSources& sources;
  const std::vector<ZoneFile>& zoneFiles;
  const std::vector<std::string>& spectralTypes;     // stars_hip_sp_0v0_4.cat, line 0 empty
  const std::vector<std::string>& componentLetters;  // stars_hip_cids_0v0_0.cat, line 0 empty
};

// Ordered by right ascension, then declination, SAO and magnitude.
std::vector<FaintStar> selectFaintStars(const FaintStarInputs& inputs);

TsvTable faintStarTable(const std::vector<FaintStar>& stars);

}  // namespace noctavel::extract
