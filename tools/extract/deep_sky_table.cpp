#include "deep_sky_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "deep_sky_fields.h"
#include "number_format.h"
#include "source_notes.h"
#include "text_cleanup.h"

namespace noctavel::extract {

namespace {

constexpr std::size_t kAkaWidth = 26;
constexpr std::size_t kDescriptionWidth = 50;

const std::vector<std::string> kDeepSkySources{
    std::string(kOpenNgc) + " (NGC, IC and Messier objects and the addendum's: designation, type, position, "
                            "magnitude and its band, size, common names, other designations)",
    std::string(kD3Package) + ": data/dsos.20.json (the other catalogues; classes of NGC and IC objects), "
                              "data/dsonames.json (their common names), data/constellations.bounds.json "
                              "(constellation)",
    "data/sources/caldwell.tsv (Caldwell numbers), data/sources/extra_names.tsv (names no source gives), "
    "data/sources/extra_objects.csv (objects no source has)",
};

// The catalogues in table order: those of d3-celestial's objects come up to
// SNR; after them those of OpenNGC's addendum (ESO for the Large Magellanic
// Cloud, Harvard, Hickson, Melotte, MWSC, PGC and UGC), whose entries of
// d3-celestial are galaxy filler and left out; last the objects no source
// has (Stock, of extra_objects.csv).
constexpr std::array<const char*, 24> kCatalogueOrder{"M",   "NGC", "IC",  "C",   "Cr",  "B",   "LDN", "LBN",
                                                      "Sh2", "VdB", "VdBH", "RCW", "Ced", "PN",  "PK",  "SNR",
                                                      "ESO", "H",   "HCG", "Mel", "MWSC", "PGC", "UGC", "St"};
constexpr std::size_t kD3Catalogues = 16;  // M up to SNR

std::size_t catalogueRank(const std::string& prefix) {
  // A prefix that is not in the list yields the list's length, 16, which sorts it last and makes
  // isSelectedCatalogue false.
  const auto found = std::find(kCatalogueOrder.begin(), kCatalogueOrder.end(), prefix);
  return static_cast<std::size_t>(found - kCatalogueOrder.begin());
}

bool isSelectedCatalogue(const std::string& prefix) { return catalogueRank(prefix) < kD3Catalogues; }

// OpenNGC takes M102 for a repeat of M101; the observing guides, and this
// table, take it for NGC 5866, the Spindle Galaxy.
constexpr const char* kM102 = "NGC 5866";
constexpr int kM102Number = 102;

// Compares texts with digit runs taken as numbers, so that NGC 10 follows NGC 9.
bool naturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t ei = i;
      std::size_t ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const std::string na = a.substr(i, ei - i);
      const std::string nb = b.substr(j, ej - j);
      // Leading zeros are cut, but one digit is kept: for "000" find_first_not_of returns npos,
      // and the minimum then picks the last zero.
      const std::string ta = na.substr(std::min(na.find_first_not_of('0'), na.size() - 1));
      const std::string tb = nb.substr(std::min(nb.find_first_not_of('0'), nb.size() - 1));
      // Without leading zeros the longer run is the larger number, and runs of equal length
      // compare correctly as text. No conversion to an integer takes place, so long runs cannot
      // overflow.
      if (ta.size() != tb.size()) return ta.size() < tb.size();
      if (ta != tb) return ta < tb;
      // Equal numbers written with different zeros still need a fixed order: "7" comes before
      // "07".
      if (na.size() != nb.size()) return na.size() < nb.size();
      i = ei;
      j = ej;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  // One text has run out, so the one with less left comes first: "NGC 10" before "NGC 10A". Equal
  // texts give false, as std::sort requires.
  return a.size() - i < b.size() - j;
}

// Messier designations have no blank ("M31").
std::string catalogueOfObject(const std::string& object) {
  const bool messier = object.size() > 1 && object[0] == 'M' &&
                       std::all_of(object.begin() + 1, object.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  return messier ? "M" : object.substr(0, object.find(' '));
}

std::string nameFor(const std::map<std::string, std::string>& names, std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) {
    // Callers pass "" for a key they do not have, for example the Messier key of an object without
    // such a number. The first key with an entry decides.
    if (key.empty()) continue;
    const auto found = names.find(key);
    if (found != names.end()) return tidyName(found->second);
  }
  return {};
}

// Collects the alternative name and the parts of the description while an object is built. Both
// are filled together because a name that finds no room in the first moves to the second.
struct Naming {
  std::string aka;
  std::vector<std::string> descriptionParts;
};

// Puts the common name in the alternative-name column when that is free,
// otherwise (or when it does not fit whole) at the start of the description.
void placeCommonName(const std::string& commonName, Naming& naming) {
  if (commonName.empty()) return;
  if (naming.aka.empty()) {
    naming.aka = cutToWidth(dashesReplaced(commonName, ' '), kAkaWidth);
    // An unchanged text means that nothing was cut and the name is done. Otherwise the column
    // keeps the shortened form and the full name also opens the description.
    if (naming.aka == dashesReplaced(commonName, ' ')) return;
  }
  naming.descriptionParts.insert(naming.descriptionParts.begin(), commonName);
}

// Joins without any limit on length, so that a caller can measure the full text before deciding
// what to keep.
std::string joinedParts(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

std::string joinedDescription(const std::vector<std::string>& parts) {
  return cutToWidth(capitalised(joinedParts(parts)), kDescriptionWidth);
}

constexpr std::size_t kNameWidth = 40;

void addName(std::vector<std::string>& names, const std::string& name) {
  const std::string tidy = cutToWidth(tidyName(name), kNameWidth);
  // Comparison happens after tidying and cutting, so two spellings that end up alike are stored
  // once. The first one added keeps its place, which makes the order of the calls the order of the
  // names.
  if (!tidy.empty() && std::find(names.begin(), names.end(), tidy) == names.end()) names.push_back(tidy);
}

bool isNgcIcOrMessier(const std::string& designation) {
  const std::string prefix = cataloguePrefix(designation);
  return prefix == "NGC" || prefix == "IC" || messierNumber(designation).has_value();
}

// dsos.20.json entries by their designation, and by the other designation
// they carry where no entry has that one.
std::map<std::string, const DeepSkyEntry*> d3ByDesignation(const std::vector<DeepSkyEntry>& objects) {
  std::map<std::string, const DeepSkyEntry*> byName;
  // All ids go in before any second designation, and emplace never replaces an entry, so an
  // object's own id wins over another entry's mention of it. The values point into `objects`.
  for (const DeepSkyEntry& entry : objects) byName.emplace(entry.id, &entry);
  for (const DeepSkyEntry& entry : objects) {
    if (!entry.desig.empty()) byName.emplace(entry.desig, &entry);
  }
  return byName;
}

std::string openNgcType(OpenNgcType type, const DeepSkyEntry* d3) {
  switch (type) {
    case OpenNgcType::Star: return "STAR";
    case OpenNgcType::OpenCluster: return "OPEN CLUSTER";
    case OpenNgcType::GlobularCluster: return "GLOBULAR CLUSTER";
    case OpenNgcType::GaseousNebula: return d3 != nullptr && d3->type == "dn" ? "DARK NEBULA" : "BRIGHT NEBULA";
    case OpenNgcType::DarkNebula: return "DARK NEBULA";
    case OpenNgcType::PlanetaryNebula: return "PLANETARY NEBULA";
    case OpenNgcType::SupernovaRemnant: return "SUPERNOVA REMNANT";
    case OpenNgcType::Galaxy: return "GALAXY";
    case OpenNgcType::GalaxyCluster: return "GALAXY CLUSTER";
    case OpenNgcType::MultipleStar: return "DOUBLE STAR";
    case OpenNgcType::Asterism:
    case OpenNgcType::Duplicate:
    case OpenNgcType::Unknown: break;
  }
  // M24 is a star cloud; other groupings of stars are asterisms.
  return d3 != nullptr && objectType(d3->type, d3->morph) == "STAR CLOUD" ? "STAR CLOUD" : "ASTERISM";
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string sizeOfAxes(const std::optional<double>& major, const std::optional<double>& minor) {
  if (!major) return "-";
  // The axes are written in the "189.100x61.700" form that sizeText reads, so both sources share
  // its rounding and width rules. Without a minor axis the size is a single number.
  return sizeText(minor ? fixed(*major, 3) + "x" + fixed(*minor, 3) : fixed(*major, 3));
}

// V where OpenNGC gives it, else B; none for a dark nebula.
void setOpenNgcMagnitude(const OpenNgcEntry& entry, DeepSkyObject& object) {
  const bool dark = object.type == "DARK NEBULA";
  const std::optional<double> magnitude = entry.vMagnitude ? entry.vMagnitude : entry.bMagnitude;
  object.magnitude = magnitudeTenths(dark ? "dn" : "", magnitude);
  object.band = dark || !magnitude ? "" : entry.vMagnitude ? "V" : "B";
}

// The kind after the parts, then each further name that fits whole.
std::string joinedDescription(Naming naming, const std::string& kind, const std::vector<std::string>& moreNames) {
  naming.descriptionParts.push_back(kind);
  for (const std::string& name : moreNames) {
    naming.descriptionParts.push_back("also " + name);
    // Each name is tried on the full joined text and taken out again if that exceeds the column.
    // The loop goes on, so a shorter name later in the list can still get in.
    if (characterCount(joinedParts(naming.descriptionParts)) > kDescriptionWidth) naming.descriptionParts.pop_back();
  }
  return joinedDescription(naming.descriptionParts);
}

DeepSkyObject openNgcObject(const OpenNgcEntry& entry, const std::vector<const OpenNgcEntry*>& duplicates,
                            const std::map<std::string, const DeepSkyEntry*>& d3,
                            const std::map<std::string, std::string>& d3Names, const ConstellationBounds& bounds) {
  const std::string designation = designationOfIdentifier(entry.identifier);
  std::optional<int> messier = entry.messier;
  if (designation == kM102) messier = kM102Number;
  std::vector<std::string> designations;
  for (const std::string& identifier : entry.identifiers) {
    if (const auto galaxy = galaxyDesignation(identifier)) designations.push_back(*galaxy);
  }
  for (const OpenNgcEntry* duplicate : duplicates) designations.push_back(designationOfIdentifier(duplicate->identifier));
  std::vector<std::string> commonNames;
  for (const std::string& name : entry.commonNames) commonNames.push_back(tidyName(name));
  // d3-celestial knows some common names OpenNGC lacks (the Spindle Galaxy),
  const std::string messierKey = messier ? "M " + std::to_string(*messier) : std::string();
  const std::string d3Name = nameFor(d3Names, {designation, messierKey});
  // and its English name goes first, as the alternative name ("Orion Nebula"
  // rather than "Great Orion Nebula").
  if (!d3Name.empty()) {
    std::erase(commonNames, d3Name);
    commonNames.insert(commonNames.begin(), d3Name);
  }

  DeepSkyObject object;
  object.object = messier ? "M" + std::to_string(*messier) : designation;
  addName(object.names, object.object);
  addName(object.names, designation);
  if (messier) addName(object.names, "Messier " + std::to_string(*messier));
  for (const std::string& name : designations) addName(object.names, name);
  for (const std::string& name : commonNames) addName(object.names, name);

  // d3-celestial's entry of the object, one of the same kind first; by a
  // PGC or UGC number where the package lists the object under that alone
  // (the Large Magellanic Cloud).
  std::vector<const DeepSkyEntry*> candidates;
  std::vector<std::string> keys{designation, messierKey};
  keys.insert(keys.end(), designations.begin(), designations.end());
  for (const std::string& key : keys) {
    if (const auto found = d3.find(key); !key.empty() && found != d3.end()) candidates.push_back(found->second);
  }
  object.type = openNgcType(entry.type, candidates.empty() ? nullptr : candidates.front());
  const auto sameKindEntry = std::find_if(candidates.begin(), candidates.end(), [&](const DeepSkyEntry* candidate) {
    return objectType(candidate->type, candidate->morph) == object.type;
  });
  const DeepSkyEntry* fromD3 = sameKindEntry != candidates.end() ? *sameKindEntry : nullptr;
  const bool sameKind = fromD3 != nullptr;
  const auto constellation = bounds.constellationAt(entry.position.raHours, entry.position.decDegrees);
  if (!constellation) throw std::runtime_error(designation + ": position inside no constellation boundary");
  object.constellation = *constellation;
  object.position = entry.position;
  setOpenNgcMagnitude(entry, object);
  object.size = sizeOfAxes(entry.majorAxis, entry.minorAxis);
  object.classification =
      sameKind ? classText(fromD3->type, fromD3->morph, cataloguePrefix(designation), fromD3->magnitude) : "-";

  // The alternative name is the first that fits its column whole.
  const auto fitting = std::find_if(commonNames.begin(), commonNames.end(), [](const std::string& name) {
    return characterCount(dashesReplaced(name, ' ')) <= kAkaWidth;
  });
  if (fitting != commonNames.end()) std::rotate(commonNames.begin(), fitting, fitting + 1);
  Naming naming;
  if (!commonNames.empty()) placeCommonName(commonNames.front(), naming);
  if (naming.aka.empty() && messier) naming.aka = designation;
  object.aka = naming.aka.empty() ? "-" : naming.aka;
  const std::string kind = sameKind ? kindInWords(fromD3->type, fromD3->morph) : lowerCase(object.type);
  const std::vector<std::string> moreNames(commonNames.size() > 1 ? commonNames.begin() + 1 : commonNames.end(),
                                           commonNames.end());
  object.description = joinedDescription(std::move(naming), kind, moreNames);
  return object;
}

// Builds an object of the other catalogues from its d3-celestial entry alone. The entry is taken
// by value because its type may be overwritten, and that must happen before type, magnitude, class
// and kind are derived from it.
DeepSkyObject otherCatalogueObject(DeepSkyEntry entry, const std::map<std::string, std::string>& commonNames,
                                   const ConstellationBounds& bounds) {
  const std::string prefix = cataloguePrefix(entry.id);
  // Barnard's and Lynds' objects are dark clouds, whatever else the package
  // says of some; their "magnitude" is an opacity class.
  if (prefix == "B" || prefix == "LDN") entry.type = "dn";
  Naming naming;
  const std::string commonName = nameFor(commonNames, {entry.id, entry.desig});
  placeCommonName(commonName, naming);
  const bool otherName = !entry.desig.empty() && entry.desig != entry.id;
  if (otherName) {
    // The second designation takes the alternative-name column if no common name holds it and it
    // contains no dash; in the other cases it is mentioned in the description.
    if (naming.aka.empty() && entry.desig.find('-') == std::string::npos) {
      naming.aka = entry.desig;
    } else {
      naming.descriptionParts.push_back("also " + entry.desig);
    }
  }
  DeepSkyObject object;
  object.object = entry.id;
  object.type = objectType(entry.type, entry.morph);
  const auto constellation = bounds.constellationAt(entry.position.raHours, entry.position.decDegrees);
  if (!constellation) throw std::runtime_error(entry.id + ": position inside no constellation boundary");
  object.constellation = *constellation;
  object.position = entry.position;
  // For a dark nebula this gives the unknown marker, while classText below reads the same source
  // value as the opacity.
  object.magnitude = magnitudeTenths(entry.type, entry.magnitude);
  object.size = sizeText(entry.dimensions);
  object.classification = classText(entry.type, entry.morph, prefix, entry.magnitude);
  // The kind goes after the names, so in a long description it is the end that joinedDescription
  // cuts.
  naming.descriptionParts.push_back(kindInWords(entry.type, entry.morph));
  object.aka = naming.aka.empty() ? "-" : naming.aka;
  object.description = joinedDescription(naming.descriptionParts);
  addName(object.names, entry.id);
  // An NGC, IC or Messier name belongs to the OpenNGC object alone.
  if (otherName && !isNgcIcOrMessier(entry.desig)) addName(object.names, entry.desig);
  addName(object.names, commonName);
  return object;
}

// OpenNGC's duplicate entries by the entry they repeat: the first of the
// NGC, IC or Messier entries a duplicate names that is an object itself.
// The addendum's M102 (a repeat of M101 to OpenNGC) is left out: M102 is
// NGC 5866 here.
std::map<const OpenNgcEntry*, std::vector<const OpenNgcEntry*>> duplicatesOf(
    const std::vector<const OpenNgcEntry*>& entries) {
  std::map<std::string, const OpenNgcEntry*> byDesignation;
  for (const OpenNgcEntry* entry : entries) {
    if (entry->type == OpenNgcType::Duplicate) continue;
    byDesignation.emplace(designationOfIdentifier(entry->identifier), entry);
    if (entry->messier) byDesignation.emplace("M " + std::to_string(*entry->messier), entry);
  }
  std::map<const OpenNgcEntry*, std::vector<const OpenNgcEntry*>> duplicates;
  for (const OpenNgcEntry* entry : entries) {
    if (entry->type != OpenNgcType::Duplicate) continue;
    if (messierNumber(designationOfIdentifier(entry->identifier)) == kM102Number) continue;
    std::vector<std::string> repeated = entry->alsoNgcIc;
    if (entry->messier) repeated.push_back("M " + std::to_string(*entry->messier));
    for (const std::string& designation : repeated) {
      if (const auto found = byDesignation.find(designation); found != byDesignation.end()) {
        duplicates[found->second].push_back(entry);
        break;
      }
    }
  }
  return duplicates;
}

// The object an addendum entry is already in the table as: the one its
// designation names (d3-celestial's B 33, Cr 399, the Caldwell list's C 14),
// else one of the same type sharing a common name (Mel 111, the Coma Star
// Cluster, is Collinder 256).
DeepSkyObject* objectOfAddendumEntry(const DeepSkyObject& entry, std::vector<DeepSkyObject>& objects) {
  const auto names = [](const DeepSkyObject& object, const std::string& name) {
    return std::find(object.names.begin(), object.names.end(), name) != object.names.end();
  };
  for (DeepSkyObject& object : objects) {
    if (object.object == entry.object || names(object, entry.object)) return &object;
  }
  for (DeepSkyObject& object : objects) {
    if (object.type != entry.type) continue;
    for (std::size_t k = 1; k < entry.names.size(); ++k) {
      if (!isNgcIcOrMessier(entry.names[k]) && names(object, entry.names[k])) return &object;
    }
  }
  return nullptr;
}

// Attaches the names of each list to the objects already selected. An entry whose object cannot be
// found stops the run with its file and line, so the lists cannot silently drift from the data.
void addListedNames(const std::vector<ListedNames>& lists, std::vector<DeepSkyObject>& objects) {
  for (const ListedNames& listed : lists) {
    // The object itself, else the one whose duplicate entry it is.
    auto holder = std::find_if(objects.begin(), objects.end(),
                               [&](const DeepSkyObject& object) { return object.object == listed.object; });
    if (holder == objects.end()) {
      // The second search goes through all names, so a list may also use the NGC number of an
      // object stored under its Messier number.
      holder = std::find_if(objects.begin(), objects.end(), [&](const DeepSkyObject& object) {
        return std::find(object.names.begin(), object.names.end(), listed.object) != object.names.end();
      });
    }
    if (holder == objects.end()) throw std::runtime_error(listed.where + ": " + listed.object + " is no object");
    for (const std::string& name : listed.designations) addName(holder->names, name);
    for (const std::string& name : listed.names) addName(holder->names, name);
    // A column already filled is left alone, so a list applied earlier has precedence over a later
    // one.
    if (holder->aka == "-" && !listed.names.empty()) {
      holder->aka = cutToWidth(dashesReplaced(listed.names.front(), ' '), kAkaWidth);
    }
  }
}

}  // namespace

// Without a blank, find returns npos and the whole text is the result: "NGC 224" gives "NGC", but
// "M31" stays "M31".
std::string cataloguePrefix(const std::string& designation) { return designation.substr(0, designation.find(' ')); }

// Parses tab-separated text whose first line that is neither empty nor a comment names the
// columns. Columns are found by name, so their order is free; OBJECT and NAMES are required and
// CALDWELL is optional. A malformed line throws with its place in the file.
std::vector<ListedNames> parseNameList(const std::string& text, const std::string& fileName) {
  const auto cellsOf = [](const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      // Empty cells are kept, the last one included, so that the cell count can be compared with
      // the column count.
      cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) return cells;
      start = tab + 1;
    }
  };
  std::vector<ListedNames> entries;
  std::vector<std::string> columns;
  std::istringstream lines(text);
  std::string line;
  // Skipped lines count as well, which keeps the number in error messages equal to the line in the
  // file.
  for (std::size_t number = 1; std::getline(lines, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::string where = fileName + " line " + std::to_string(number);
    const std::vector<std::string> cells = cellsOf(line);
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    const auto cell = [&](const char* column) -> const std::string* {
      const auto found = std::find(columns.begin(), columns.end(), column);
      return found == columns.end() ? nullptr : &cells[static_cast<std::size_t>(found - columns.begin())];
    };
    // The count is compared first because cell() uses a column's index on this line's cells and
    // would read past the end of a short line.
    if (cells.size() != columns.size() || cell("OBJECT") == nullptr || cell("NAMES") == nullptr ||
        cell("OBJECT")->empty()) {
      throw std::runtime_error(where + ": OBJECT and NAMES expected");
    }
    ListedNames entry;
    entry.where = where;
    entry.object = *cell("OBJECT");
    // When the column exists it has to hold digits in every line: "14" gives the designations "C
    // 14" and "Caldwell 14".
    if (const std::string* caldwell = cell("CALDWELL")) {
      if (caldwell->empty() || caldwell->find_first_not_of("0123456789") != std::string::npos) {
        throw std::runtime_error(where + ": CALDWELL \"" + *caldwell + "\" is not a number");
      }
      entry.designations = {"C " + *caldwell, "Caldwell " + *caldwell};
    }
    const std::string& names = *cell("NAMES");
    // An empty cell gives no names, and a semicolon at the very end adds no empty one, since the
    // loop stops once start reaches the length.
    for (std::size_t start = 0; start < names.size();) {
      const std::size_t semicolon = names.find(';', start);
      entry.names.push_back(names.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
      if (semicolon == std::string::npos) break;
      start = semicolon + 1;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<DeepSkyObject> selectDeepSky(const DeepSkySources& sources, const ConstellationBounds& bounds) {
  std::vector<DeepSkyObject> selected;
  const std::map<std::string, const DeepSkyEntry*> d3 = d3ByDesignation(sources.objects);
  std::vector<const OpenNgcEntry*> entries;
  for (const auto* file : {&sources.openNgc, &sources.addendum}) {
    for (const OpenNgcEntry& entry : *file) entries.push_back(&entry);
  }
  const auto duplicates = duplicatesOf(entries);
  const auto objectOf = [&](const OpenNgcEntry& entry) {
    const auto found = duplicates.find(&entry);
    return openNgcObject(entry, found != duplicates.end() ? found->second : std::vector<const OpenNgcEntry*>{}, d3,
                         sources.commonNames, bounds);
  };
  for (const OpenNgcEntry& entry : sources.openNgc) {
    if (entry.type == OpenNgcType::Duplicate) continue;
    // Non-existent or unclassified; M73, a group of four stars, stays.
    if (entry.type == OpenNgcType::Unknown && !entry.messier) continue;
    selected.push_back(objectOf(entry));
  }

  for (const DeepSkyEntry& entry : sources.objects) {
    const std::string prefix = cataloguePrefix(entry.id);
    if (prefix == "M" || prefix == "NGC" || prefix == "IC" || !isSelectedCatalogue(prefix)) continue;
    // A few entries carry impossible positions; there is no object to place.
    if (std::abs(entry.position.decDegrees) > 90.0) continue;
    selected.push_back(otherCatalogueObject(entry, sources.commonNames, bounds));
  }
  addListedNames(sources.caldwell, selected);

  // The addendum's Messier objects (M40, M45) and the others not yet in the
  // table (the Large Magellanic Cloud) are objects; the rest give their
  // names to the object they are.
  std::vector<DeepSkyObject> added;
  for (const OpenNgcEntry& entry : sources.addendum) {
    if (entry.type == OpenNgcType::Duplicate || (entry.type == OpenNgcType::Unknown && !entry.messier)) continue;
    DeepSkyObject object = objectOf(entry);
    DeepSkyObject* holder = entry.messier ? nullptr : objectOfAddendumEntry(object, selected);
    if (holder == nullptr) {
      added.push_back(std::move(object));
      continue;
    }
    for (const std::string& name : object.names) addName(holder->names, name);
    if (holder->aka == "-") holder->aka = object.aka;
  }
  std::move(added.begin(), added.end(), std::back_inserter(selected));
  addListedNames(sources.moreNames, selected);

  std::sort(selected.begin(), selected.end(), [](const DeepSkyObject& a, const DeepSkyObject& b) {
    const std::size_t ra = catalogueRank(catalogueOfObject(a.object));
    const std::size_t rb = catalogueRank(catalogueOfObject(b.object));
    if (ra != rb) return ra < rb;
    return naturalLess(a.object, b.object);
  });
  return selected;
}

TsvTable deepSkyTable(const std::vector<DeepSkyObject>& objects) {
  TsvTable table;
  table.header = tableHeader(
      "deep-sky objects, table Deep of stardata.dbf", kDeepSkySources,
      objects.size(),
      "catalogue (M, NGC, IC, C, Cr, B, LDN, LBN, Sh2, VdB, VdBH, RCW, Ced, PN, PK, SNR, ESO, H, HCG, Mel, MWSC, PGC, "
      "UGC), then number");
  table.columns = {"OBJECT", "AKA", "TYPE", "CONST", "RA", "DEC", "MAG", "BAND", "SIZE", "CLASS", "DESCR"};
  for (const DeepSkyObject& o : objects) {
    table.rows.push_back({o.object, o.aka, o.type, o.constellation, fixed(o.position.raHours, 7),
                          fixed(o.position.decDegrees, 6), std::to_string(o.magnitude), o.band, o.size,
                          o.classification, o.description});
  }
  return table;
}

TsvTable deepSkyNameTable(const std::vector<DeepSkyObject>& objects) {
  TsvTable table;
  std::size_t count = 0;
  // The header states the number of rows, so the names are counted before any row is made.
  for (const DeepSkyObject& o : objects) count += o.names.size();
  table.header = tableHeader("every name of the deep-sky objects, table DeepName of stardata.dbf", kDeepSkySources,
                             count, "the objects as in deep_sky.tsv, then the names of each, its designation first");
  table.columns = {"NAME", "OBJECT"};
  for (const DeepSkyObject& o : objects) {
    for (const std::string& name : o.names) table.rows.push_back({name, o.object});
  }
  return table;
}

}  // namespace noctavel::extract
