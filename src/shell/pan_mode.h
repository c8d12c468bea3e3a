#pragma once
// PAN mode: "P", then a click inside the finder view re-centres both
// telescope views on the sky under the pointer.

#include "shell/program.h"

namespace noctavel {

// The finder search's bound: a search that has not met its 2-pixel window by
// then keeps the position it reached.
inline constexpr int kPanSearchStepLimit = 200000;

void panMode(Program& program);

// The sky position under finder pixel (x, y) of the views last drawn, found
// by search from the nearest plotted star (for the tests and panMode).
struct PanTarget {
  double ra = 0;
  float dec = 0;
  bool searched = false;  // false: the seed star itself was taken
};
PanTarget findPanTarget(Program& program, int x, int y);

}  // namespace noctavel
