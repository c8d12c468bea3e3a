#pragma once
// The deep-sky source table: the objects of dsos.20.json from the catalogues
// an observer looks for (NGC, IC, Messier, Caldwell, Collinder; Barnard and
// Lynds dark nebulae; LBN, Sharpless, van den Bergh, van den Bergh-Herbst,
// RCW and Cederblad bright nebulae; PN G and PK planetary nebulae; SNR G
// remnants), without the PGC, UGC, ESO, VV and Arp galaxies and the ACO
// galaxy clusters.
//
// Messier objects take the designation "M" + number (no blank) and keep their
// NGC or IC name in the alternative-name column; other objects have their
// common name there. Every object gets its constellation from the boundaries.
// Entries with a declination beyond +-90 degrees (two broken remnant
// entries of the package) are left out.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "constellation_bounds.h"
#include "d3_sources.h"
#include "tsv_writer.h"

namespace noctavel::extract {

struct DeepSkySources {
  std::vector<DeepSkyEntry> objects;
  std::map<std::string, std::string> commonNames;
  std::vector<MessierEntry> messier;
};

struct DeepSkyObject {
  std::string object;
  std::string aka;
  std::string type;
  std::string constellation;
  SkyPosition position;
  std::int64_t magnitude = 0;  // tenths, 32767 unknown
  std::string size;
  std::string classification;
  std::string description;
};

// Catalogue part of a designation: "NGC" of "NGC 224", "PN" of "PN G 000.0-01.3".
std::string cataloguePrefix(const std::string& designation);
bool isSelectedCatalogue(const std::string& prefix);

// Ordered by catalogue (M, NGC, IC, then the others), then by number.
std::vector<DeepSkyObject> selectDeepSky(const DeepSkySources& sources, const ConstellationBounds& bounds);

TsvTable deepSkyTable(const std::vector<DeepSkyObject>& objects);

}  // namespace noctavel::extract
