#pragma once
// The whole-sky picker of the Sky button: the two planispheres fill the
// screen and the position under the pointer, rounded to a chart-friendly
// centre, becomes the chart centre while the pointer moves.

#include "chart/planisphere.h"
#include "shell/program.h"

namespace noctavel {

// A picked centre as the readout shows it: a whole hour and a declination
// truncated to tenths near the poles, to tens elsewhere.
struct PickedCentre {
  double hour = 0;
  float dec = 0;
};

PickedCentre roundPickedPosition(SkyPosition position);

// Shows the maps and follows the pointer. A left click keeps the last
// position (plotWithoutPrompt 1); the Exit box, the middle button or Esc
// abandon the choice and put the centre back to 5 h, 0 degrees (the first two
// also set plotWithoutPrompt to 0 and clear the screen). Returns with the
// pointer hidden.
void pickSkyCentre(Program& program);

}  // namespace noctavel
