#pragma once
// The observing list's keys on the chart: A adds what is selected, O opens
// the list window, PgDn / PgUp plot the next / previous target's finder
// chart after one plotted from the window.

#include "plan/list_window.h"
#include "shell/program.h"

namespace noctavel {

// The list of the run, read from the working directory on first use.
ObservingList& observingListOf(Program& program);

ListWindowInputs listWindowInputsOf(Program& program);

// The name of what the information box shows (an object, a star or a
// body), or "" when nothing is selected.
std::string selectedTargetName(Program& program);

void addSelectedToList(Program& program);
void openListWindow(Program& program);
void stepListChart(Program& program, int step);

}  // namespace noctavel
