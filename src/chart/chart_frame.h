#pragma once
// The fixed furniture of the chart screen: background, chart area, telescope
// side panel, menu panel, Exit box, information box and the legend bar whose
// names switch deep-sky types on and off.

#include "shell/program.h"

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

void drawChartFrame(Program& program);
// A left click at pixel column x below the menu panel (y > 455).
void handleLegendClick(Program& program, int x);

}  // namespace noctavel
