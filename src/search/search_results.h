#pragma once
// The hits of a customised search, one object window page at a time, each
// with the offer of a finder chart.

#include "search/deep_sky_walk.h"
#include "search/search_session.h"

namespace noctavel {

enum class ResultsOutcome {
  Ended,        // the hits ran out or the user stopped; the last page is gone
  FinderChart,  // a hit was handed off to the chart
};

ResultsOutcome showSearchResults(const SearchInputs& search, const SearchCriteria& criteria);

}  // namespace noctavel
