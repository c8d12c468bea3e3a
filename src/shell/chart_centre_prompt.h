#pragma once
// The chart-centre prompt: "Right ascension? " and "Declination? " in a
// window that saves what it covers in slot 1.

#include "shell/program.h"

namespace noctavel {

enum class PromptResult { Accepted, Cancelled };

// Asks until both values are in range (0 to 24 hours, -90 to +90 degrees) or
// one answer is left empty. The right ascension is stored as soon as it is
// accepted, so a cancelled declination keeps it.
PromptResult askChartCentre(Program& program);

}  // namespace noctavel
