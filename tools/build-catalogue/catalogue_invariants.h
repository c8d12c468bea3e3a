#pragma once
// The invariants the catalogue data must satisfy: every star name belongs to
// a star of the Stars table (HDCAT is an HDNUM there); every deep-sky
// object's constellation (trailing blanks removed) is an abbreviation of
// "constell.dat"; every star designation ends in a suffix of "showcon.dat"
// (letter case ignored). A row that breaks one is a SourceError naming it.

#include <vector>

#include "catalogue_rows.h"
#include "chart/constellation_tables.h"

namespace noctavel::catalogue_build {

void checkStarNamesHaveStars(const std::vector<SourcedRecord<StarsRecord>>& stars,
                             const std::vector<SourcedRecord<StarNameRecord>>& names);
void checkDeepSkyConstellations(const std::vector<SourcedRecord<DeepRecord>>& objects,
                                const ConstellationTable& constellations);
// Every name of deep_sky_names.tsv belongs to an object of the Deep table.
void checkNamesHaveObjects(const std::vector<SourcedRecord<DeepRecord>>& objects,
                           const std::vector<SourcedRecord<DeepNameRecord>>& names);
void checkStarDesignationSuffixes(const std::vector<SourcedRecord<StarsRecord>>& stars, const ShowconTable& showcon);

}  // namespace noctavel::catalogue_build
