#pragma once
// The Sun, the Moon and the planets found by name in the object lookup:
// their window page, then the finder-chart question, as for an object.

#include "search/search_session.h"
#include "shell/program.h"
#include "sky/solar_system.h"

namespace noctavel {

// The window page of the body at the set time and "Plot Finder chart?":
// Y hands the body's place to the chart (selectedObjectKind 3), N raises the
// replot signal, any other answer changes nothing.
LookupOutcome lookUpBody(Program& program, SolarSystemBody body);

}  // namespace noctavel
