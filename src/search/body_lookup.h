#pragma once
// The Sun, the Moon and the planets found by name in the object lookup:
// their window page, then the finder-chart question, as for an object.

#include "search/search_session.h"
#include "sky/solar_system.h"

namespace noctavel {

// The window page of the body at the set time and "Plot Finder chart?":
// Y hands the body's place to the chart (selectedObjectKind 3), N raises the
// replot signal, any other answer changes nothing. Y also makes `body` the
// selected body.
LookupOutcome lookUpBody(const SearchInputs& search, SolarSystemBody body);

}  // namespace noctavel
