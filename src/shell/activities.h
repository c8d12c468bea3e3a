#pragma once
// Connects the main loop's commands to the subsystems that carry them out.

#include "shell/program.h"

namespace noctavel {

void installActivities(Program& program);

}  // namespace noctavel
