#pragma once
// "2. Search for Star": a bright star by its exact proper name, by a proper
// name containing the typed text, or by a designation as people write it
// ("Alp Ori", "Alpha Orionis", "58 Ori", "HR 2061", "SAO 113271", "HD 39801";
// table StarDesignation).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_db.h"
#include "search/search_session.h"

namespace noctavel {

struct StarMatch {
  std::int32_t hdNumber = 0;
  bool named = false;  // currentStarName holds the star's proper name
};

// Steps through the three ways of finding a star for an upper-case query,
// on an open StarName cursor. Leaves currentStarName (and, for a
// designation, currentStar) as the lookup found them. The query is only ever
// a key value or a substring compared in memory.
std::optional<StarMatch> matchStar(CatalogueDb& db, TableCursor names, std::string_view query);

// Retrieves the matched star into currentStar and returns the name line of
// its page: its proper name, or its Henry Draper number.
std::string loadMatchedStar(CatalogueDb& db, const StarMatch& match);

// The prompt window, the lookup, the star window page and the finder
// question. Called from the search menu with the pointer hidden.
LookupOutcome lookUpStar(const SearchInputs& search, SearchSession& session);

}  // namespace noctavel
