#pragma once
// The wide telescope views' read-ahead warmed up once while the window
// waits for input, so that the first wide drawing after start-up (or after
// the set-up grows wide) costs what the later ones cost: its walks' threads
// find their memory touched and the second catalogue connection open.

#include "shell/program.h"

namespace noctavel {

// Has `program`'s screen warm the views up while it is idle (the window's
// runs; a script's time is virtual and never idles).
void warmUpViewsWhenIdle(Program& program);

// The warm-up stopped and gone, before the views are drawn (the drawing
// reads through the connection the warm-up uses).
void endViewsWarmUp(Program& program);

}  // namespace noctavel
