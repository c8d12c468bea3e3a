#pragma once
// PAN mode: "P", then a click inside the finder view re-centres both
// telescope views on the sky under the pointer.

#include "shell/program.h"

namespace noctavel {

void panMode(Program& program);

// The sky position under finder pixel (x, y) of the views last drawn: the
// star drawn there when the click is on one (within 2 pixels, or the first
// star within 5 in the polar form), else the finder's mapping inverted at
// the click (for the tests and panMode).
struct PanTarget {
  double ra = 0;
  float dec = 0;
  bool searched = false;  // false: the seed star itself was taken
};
PanTarget findPanTarget(Program& program, int x, int y);

}  // namespace noctavel
