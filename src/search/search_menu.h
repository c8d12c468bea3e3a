#pragma once
// The search menu of the Search button: the object lookup, the star lookup
// and the customised search.

#include "search/search_session.h"

namespace noctavel {

// Runs the search menu until it is left. Called with the 60-row grid, the
// pointer hidden, windowShadow 0 and slot 3 selected with nothing captured,
// so the menu's first showing captures the chart under it. Returns with slot
// 3 selected when the caller is to put that capture back (Exit, or a star
// finder chart declined); with plotWithoutPrompt 1 when a chart is to be
// drawn (a finder chart, or a star page left without an answer); through
// the replot signal (RuntimeError kReplot) when the object finder chart is
// declined. After a page left without an answer the page stays on screen.
void customisedSearch(const SearchInputs& search);

}  // namespace noctavel
