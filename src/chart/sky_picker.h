#pragma once
// The whole-sky picker of the Sky button: the two planispheres fill the
// screen and the position under the pointer, rounded to a chart-friendly
// centre, becomes the chart centre while the pointer moves.

#include "chart/chart_view.h"
#include "chart/planisphere.h"
#include "common/working_directory.h"
#include "screen/backend.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace noctavel {

// A picked centre as the readout shows it: a whole hour and a declination
// truncated to tenths near the poles, to tens elsewhere.
struct PickedCentre {
  double hour = 0;
  float dec = 0;
};

PickedCentre roundPickedPosition(SkyPosition position);

// What the picker works with: the screen and its window settings (the
// 60-row grid), the directory of the map pictures, the chart centre it sets,
// the requests (plotWithoutPrompt) and the pointer as last read.
struct SkyPickerInputs {
  Screen& screen;
  WindowState& window;
  const WorkingDirectory& directory;
  ChartView& chart;
  ChartRequests& requests;
  const PointerState& pointer;
};

// Shows the maps and follows the pointer. A left click keeps the last
// position (plotWithoutPrompt 1); the Exit box, the middle button or Esc
// abandon the choice and put the centre back to 5 h, 0 degrees (the first two
// also set plotWithoutPrompt to 0 and clear the screen). Returns with the
// pointer hidden.
void pickSkyCentre(const SkyPickerInputs& in);

}  // namespace noctavel
