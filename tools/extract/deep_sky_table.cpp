#include "deep_sky_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include "deep_sky_fields.h"
#include "number_format.h"
#include "source_notes.h"
#include "text_cleanup.h"

namespace noctavel::extract {

namespace {

constexpr std::size_t kAkaWidth = 26;
constexpr std::size_t kDescriptionWidth = 50;

constexpr std::array<const char*, 16> kCatalogueOrder{"M",  "NGC", "IC",  "C",   "Cr",  "B",  "LDN", "LBN",
                                                      "Sh2", "VdB", "VdBH", "RCW", "Ced", "PN", "PK",  "SNR"};

std::size_t catalogueRank(const std::string& prefix) {
  const auto found = std::find(kCatalogueOrder.begin(), kCatalogueOrder.end(), prefix);
  return static_cast<std::size_t>(found - kCatalogueOrder.begin());
}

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
      const std::string ta = na.substr(std::min(na.find_first_not_of('0'), na.size() - 1));
      const std::string tb = nb.substr(std::min(nb.find_first_not_of('0'), nb.size() - 1));
      if (ta.size() != tb.size()) return ta.size() < tb.size();
      if (ta != tb) return ta < tb;
      if (na.size() != nb.size()) return na.size() < nb.size();
      i = ei;
      j = ej;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

// Messier designations have no blank ("M31").
std::string catalogueOfObject(const std::string& object) {
  const bool messier = object.size() > 1 && object[0] == 'M' &&
                       std::all_of(object.begin() + 1, object.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  return messier ? "M" : object.substr(0, object.find(' '));
}

std::string messierKey(int number) { return "M " + std::to_string(number); }

std::string nameFor(const std::map<std::string, std::string>& names, std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) {
    if (key.empty()) continue;
    const auto found = names.find(key);
    if (found != names.end()) return tidyName(found->second);
  }
  return {};
}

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
    if (naming.aka == dashesReplaced(commonName, ' ')) return;
  }
  naming.descriptionParts.insert(naming.descriptionParts.begin(), commonName);
}

std::string joinedDescription(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return cutToWidth(capitalised(text), kDescriptionWidth);
}

// `classMorph` is the morphology the class column is made from.
DeepSkyObject buildObject(const DeepSkyEntry& entry, const std::string& designation, Naming naming,
                          const ConstellationBounds& bounds, const std::string& classMorph) {
  DeepSkyObject object;
  object.object = designation;
  object.type = objectType(entry.type, entry.morph);
  const auto constellation = bounds.constellationAt(entry.position.raHours, entry.position.decDegrees);
  if (!constellation) throw std::runtime_error(designation + ": position inside no constellation boundary");
  object.constellation = *constellation;
  object.position = entry.position;
  object.magnitude = magnitudeTenths(entry.type, entry.magnitude);
  object.size = sizeText(entry.dimensions);
  object.classification = classText(entry.type, classMorph, cataloguePrefix(entry.id), entry.magnitude);
  naming.descriptionParts.push_back(kindInWords(entry.type, entry.morph));
  object.aka = naming.aka.empty() ? "-" : naming.aka;
  object.description = joinedDescription(naming.descriptionParts);
  return object;
}

// The entry that stands for Messier object `m`: the package's own "M n"
// entry, else the one it designates "M n", else the one of the Messier list's
// designation; nullptr when the package has none.
const DeepSkyEntry* messierEntry(const MessierEntry& m, const std::vector<DeepSkyEntry>& objects) {
  const std::string key = messierKey(m.number);
  for (const auto& entry : objects) {
    if (entry.id == key) return &entry;
  }
  for (const auto& entry : objects) {
    if (entry.desig == key) return &entry;
  }
  for (const auto& entry : objects) {
    if (!m.desig.empty() && entry.id == m.desig) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string cataloguePrefix(const std::string& designation) { return designation.substr(0, designation.find(' ')); }

bool isSelectedCatalogue(const std::string& prefix) { return catalogueRank(prefix) < kCatalogueOrder.size(); }

std::vector<DeepSkyObject> selectDeepSky(const DeepSkySources& sources, const ConstellationBounds& bounds) {
  std::vector<DeepSkyObject> selected;
  std::set<const DeepSkyEntry*> used;
  std::set<std::string> messierDesignations;

  for (const MessierEntry& m : sources.messier) {
    const std::string key = messierKey(m.number);
    messierDesignations.insert(key);
    const DeepSkyEntry* entry = messierEntry(m, sources.objects);
    DeepSkyEntry fromList;
    if (entry == nullptr) {
      fromList = {key, key, m.type, m.classification, m.magnitude, m.dimensions, m.position};
      entry = &fromList;
    } else {
      used.insert(entry);
    }
    Naming naming;
    const std::string crossName = entry->id != key ? entry->id : m.desig;
    if (!crossName.empty() && crossName.find('-') == std::string::npos) naming.aka = cutToWidth(crossName, kAkaWidth);
    const std::string commonName = nameFor(sources.commonNames, {entry->id, key, m.desig});
    placeCommonName(commonName.empty() ? tidyName(m.commonName) : commonName, naming);
    // The Messier list's own magnitude, size and class are the more careful
    // ones for these objects.
    DeepSkyEntry merged = *entry;
    if (m.magnitude) merged.magnitude = m.magnitude;
    if (!m.dimensions.empty()) merged.dimensions = m.dimensions;
    const std::string& classMorph = m.classification.empty() ? entry->morph : m.classification;
    selected.push_back(buildObject(merged, "M" + std::to_string(m.number), std::move(naming), bounds, classMorph));
  }

  for (const DeepSkyEntry& entry : sources.objects) {
    if (used.contains(&entry) || !isSelectedCatalogue(cataloguePrefix(entry.id))) continue;
    // A few entries carry impossible positions; there is no object to place.
    if (std::abs(entry.position.decDegrees) > 90.0) continue;
    // Another entry already stands for this Messier object.
    if (messierDesignations.contains(entry.desig)) continue;
    Naming naming;
    placeCommonName(nameFor(sources.commonNames, {entry.id, entry.desig}), naming);
    if (!entry.desig.empty() && entry.desig != entry.id) {
      if (naming.aka.empty() && entry.desig.find('-') == std::string::npos) {
        naming.aka = entry.desig;
      } else {
        naming.descriptionParts.push_back("also " + entry.desig);
      }
    }
    selected.push_back(buildObject(entry, entry.id, std::move(naming), bounds, entry.morph));
  }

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
      "deep-sky objects, table Deep of stardata.dbf",
      {std::string(kD3Package) + ": data/dsos.20.json (designation, type, morphology, magnitude, size, position), "
                                 "data/dsonames.json and data/messier.json (common names, Messier cross-names), "
                                 "data/constellations.bounds.json (constellation)"},
      objects.size(), "catalogue (M, NGC, IC, C, Cr, B, LDN, LBN, Sh2, VdB, VdBH, RCW, Ced, PN, PK, SNR), then number");
  table.columns = {"OBJECT", "AKA", "TYPE", "CONST", "RA", "DEC", "MAG", "SIZE", "CLASS", "DESCR"};
  for (const DeepSkyObject& o : objects) {
    table.rows.push_back({o.object, o.aka, o.type, o.constellation, fixed(o.position.raHours, 7),
                          fixed(o.position.decDegrees, 6), std::to_string(o.magnitude), o.size, o.classification,
                          o.description});
  }
  return table;
}

}  // namespace noctavel::extract
