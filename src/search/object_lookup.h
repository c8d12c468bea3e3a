#pragma once
// "1. Search for object": a deep-sky object by any of its designations or
// common names, or by the beginning of one.

#include <string>
#include <string_view>

#include "catalogue/catalogue_db.h"
#include "search/search_session.h"

namespace noctavel {

// Which step of the lookup found the object.
enum class ObjectMatch {
  None,
  Name,              // a name of the object equal to the typed one (letter case, blanks and hyphens aside)
  BeginningOfName,   // a name that begins with the typed one
};

// Looks the typed name up among every name of every object (table DeepName)
// and puts the object found into currentObject, read through the open Deep
// cursor. Of several objects whose names begin with the typed one, an exact
// name goes first, then a Messier object, then the shortest name, then the
// brightest object (when the magnitudes of all so far tied are known), then
// name order: "Crab" is M1, "Helix" NGC 7293, "Owl" M97. The name is only
// ever a key value.
ObjectMatch findObject(CatalogueDb& db, TableCursor deep, std::string_view typed);

// The prompt window, the lookup, the object window page and the finder
// question. Called from the search menu with the pointer hidden.
LookupOutcome lookUpObject(const SearchInputs& search, SearchSession& session);

}  // namespace noctavel
