#pragma once
// The main chart: the bright stars of the catalogue, the found object and the
// coordinate grid, drawn over a fresh chart frame. Both plotters hide the
// pointer and leave it hidden.

#include "shell/program.h"

namespace noctavel {

// Stereographic chart of a 30-degree field (|chartDec| at most 75).
void plotMainChart(Program& program);
// Polar chart, walking the stars from the pole.
void plotPolarMainChart(Program& program);

}  // namespace noctavel
