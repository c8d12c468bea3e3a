#pragma once
// "3. Customize Search": the parameter menu that marks the criteria, then
// one prompt window per marked criterion.

#include <optional>

#include "search/deep_sky_walk.h"
#include "search/search_session.h"

namespace noctavel {

// The criteria to search with, or nothing when the menu was left without a
// marked criterion ("5" with nothing marked, or "6"). Either way the
// parameter and prompt windows are gone when it returns.
std::optional<SearchCriteria> askSearchParameters(const SearchInputs& search);

}  // namespace noctavel
