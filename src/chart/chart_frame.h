#pragma once
// The fixed furniture of the chart screen: background, chart area, telescope
// side panel, menu panel, Exit box, information box and the legend bar whose
// names switch deep-sky types on and off.

#include <functional>

#include "chart/plotted_tables.h"
#include "scopes/telescope_panel.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace noctavel {

struct LegendEntry {
  const char* name;
  int column;
  int firstX, lastX;  // click range in pixels, inclusive
};

// The seven deep-sky types in legend order (type k at index k - 1).
inline constexpr LegendEntry kLegend[] = {
    {"Galaxy", 2, 1, 58},      {"OpenCluster", 9, 59, 153}, {"GlobCluster", 21, 154, 250}, {"PlanNeb", 33, 251, 314},
    {"DarkNeb", 41, 315, 377}, {"BrightNeb", 49, 378, 460}, {"OtherObject", 59, 461, 554},
};
inline constexpr int kReplotFirstX = 559;
inline constexpr int kReplotLastX = 626;

// What the frame paints from besides the screen: the window settings (the
// 60-row grid), the telescope side panel and which deep-sky types the
// legend shows.
struct ChartFrameInputs {
  WindowState& window;
  TelescopePanelInputs panel;
  const DeepTypeToggle& deepTypeToggle;
};

void drawChartFrame(Screen& screen, const ChartFrameInputs& frame);

// A left click at pixel column x below the menu panel (y > 455): a type's
// name switches it in `toggle`; REPLOT redraws the views through `replot`
// (polar while scopeViewSelector is 1.0, stereographic while 2.0; an empty
// replot redraws nothing).
void handleLegendClick(Screen& screen, DeepTypeToggle& toggle, float scopeViewSelector,
                       const std::function<void(bool polar)>& replot, int x);

}  // namespace noctavel
