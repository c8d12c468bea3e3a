#pragma once
// The deep-sky source tables: the objects an observer looks for and every
// name each of them goes by.
//
// NGC and IC objects (and the Messier objects among and beside them) come
// from OpenNGC: its duplicate entries give their designations to the object
// they repeat, and its entries of unknown type (non-existent or unclassified)
// are left out, Messier's M73 excepted. Messier objects take the designation
// "M" + number (no blank). The magnitude is OpenNGC's V, else its B. The
// entries of OpenNGC's addendum are objects too (the Large Magellanic Cloud,
// M40, M45), or names of the object they already are (Cr 399). The other catalogues (Collinder, Barnard, Lynds,
// LBN, Sharpless, van den Bergh, van den Bergh-Herbst, RCW, Cederblad, PN G,
// PK, SNR G, and d3-celestial's three Caldwell entries outside NGC and IC)
// come from dsos.20.json, without the PGC, UGC, ESO, VV and Arp galaxies and
// the ACO galaxy clusters. Every object gets its constellation from the
// boundaries.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "constellation_bounds.h"
#include "d3_sources.h"
#include "openngc_catalogue.h"
#include "tsv_writer.h"

namespace noctavel::extract {

// Names a hand-kept list gives an object: caldwell.tsv (CALDWELL, OBJECT,
// NAMES) and extra_names.tsv (OBJECT, NAMES), NAMES ';'-separated.
struct ListedNames {
  std::string object;                     // designation in the deep-sky table
  std::vector<std::string> designations;  // "C 14", "Caldwell 14"
  std::vector<std::string> names;         // common names and other designations
  std::string where;                      // "caldwell.tsv line 19"
};

std::vector<ListedNames> parseNameList(const std::string& text, const std::string& fileName);

struct DeepSkySources {
  std::vector<OpenNgcEntry> openNgc;    // of openngc-NGC.csv
  std::vector<OpenNgcEntry> addendum;   // of openngc-addendum.csv
  std::vector<DeepSkyEntry> objects;                // of dsos.20.json
  std::map<std::string, std::string> commonNames;   // of dsonames.json
  std::vector<ListedNames> caldwell;
  std::vector<ListedNames> moreNames;  // of extra_names.tsv
};

struct DeepSkyObject {
  std::string object;
  std::string aka;
  std::string type;
  std::string constellation;
  SkyPosition position;
  std::int64_t magnitude = 0;  // tenths, 32767 unknown
  std::string band;            // of the magnitude: "V", "B", "" when not known
  std::string size;
  std::string classification;
  std::string description;
  std::vector<std::string> names;  // every name, the designation first, no repeats
};

// Catalogue part of a designation: "NGC" of "NGC 224", "PN" of "PN G 000.0-01.3".
std::string cataloguePrefix(const std::string& designation);

// Ordered by catalogue (M, NGC, IC, then the others), then by number.
std::vector<DeepSkyObject> selectDeepSky(const DeepSkySources& sources, const ConstellationBounds& bounds);

TsvTable deepSkyTable(const std::vector<DeepSkyObject>& objects);
// NAME, OBJECT: every name of every object, in the order of the objects.
TsvTable deepSkyNameTable(const std::vector<DeepSkyObject>& objects);

}  // namespace noctavel::extract
