#pragma once
// What a target's name means: the Sun, the Moon or a planet, else an object
// the object lookup finds by a whole designation or name, else a star the
// star lookup finds, else the position written with the name; or nothing
// ("not found").

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/catalogue_db.h"
#include "chart/constellation_tables.h"
#include "plan/observing_list.h"
#include "sky/site_setup.h"
#include "sky/solar_system.h"

namespace noctavel {

struct ResolvedTarget {
  enum class Kind { NotFound, Body, Object, Star, Position } kind = Kind::NotFound;
  std::string name;          // as the list writes it
  std::string designation;   // the catalogue's: "M 31", "HD 39801", "Jupiter"
  std::string otherName;     // the object's alternative name or the star's proper name
  std::string type;          // "Galaxy", "Star", "Planet", ...
  std::optional<double> magnitude;
  std::string band;          // "V", "B" or ""
  std::string size;          // as the catalogue writes it, or a body's diameter
  std::string constellation; // full name
  EquatorialPosition position;  // J2000 (a body: seen from the site at the set time)
  std::optional<SolarSystemBody> body;
  std::int32_t hdNumber = 0;    // a star
  bool found() const { return kind != Kind::NotFound; }
};

// Leaves the catalogue's tables closed; its current records hold the last
// object or star found.
ResolvedTarget findListTarget(CatalogueDb& db, const ConstellationTable& constellations, const SiteSetup& setup,
                           std::int64_t instantUtc, const ObservingTarget& target);

// The page the information box shows for a target, as its search shows it:
// the kind of PageSelection (1 an object, 2 a star, 3 a body, 0 none).
std::int16_t pageKindOf(const ResolvedTarget& target);

}  // namespace noctavel
