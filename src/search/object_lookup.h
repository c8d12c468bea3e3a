#pragma once
// "1. Search for object": a deep-sky object by its designation or its
// alternative name, falling back to the nearest following name.

#include <string>
#include <string_view>

#include "catalogue/catalogue_db.h"
#include "search/search_session.h"
#include "shell/program.h"

namespace noctavel {

// The typed name as the Deep table spells designations: blanks trimmed, upper
// case, "NGC224" as "NGC 224" and "M 31" as "M31" (only that one blank goes).
std::string normaliseObjectName(std::string_view typed);

// Which step of the lookup found the object.
enum class ObjectMatch {
  None,
  Designation,          // OBJECT equal to the name
  AlternativeName,      // AKA equal to the name
  NextAlternativeName,  // the first AKA at or after the name
  NextDesignation,      // the first OBJECT at or after the name
};

// Looks the normalised name up on an open Deep cursor and retrieves the
// object found into currentObject. The name is only ever a key value.
ObjectMatch findObject(CatalogueDb& db, TableCursor deep, std::string_view name);

// The prompt window, the lookup, the object window page and the finder
// question. Called from the search menu with the pointer hidden.
LookupOutcome lookUpObject(Program& program, SearchSession& session);

}  // namespace noctavel
