#pragma once
// The parts of the program the chart's drawings take, unpacked from it, and
// the views drawn with the selection's pages the activities print.

#include "chart/body_views.h"
#include "chart/chart_frame.h"
#include "chart/main_chart.h"
#include "chart/sky_picker.h"
#include "chart/telescope_views.h"
#include "scopes/telescope_panel.h"
#include "shell/program.h"

namespace noctavel {

BodySky bodySkyOf(Program& program);
TelescopePanelInputs telescopePanelInputsOf(Program& program);
ChartFrameInputs chartFrameInputsOf(Program& program);
MainChartDrawing mainChartDrawingOf(Program& program);
TelescopePassInputs telescopePassInputsOf(Program& program);
TelescopeViewInputs telescopeViewInputsOf(Program& program);
TelescopeViewTables telescopeViewTablesOf(Program& program);
// The activities' object, body and star pages; an activity not provided
// gives an empty page.
SelectionPages selectionPagesOf(Program& program);
SkyPickerInputs skyPickerInputsOf(Program& program);

// drawTelescopeViews over the program's records.
void drawTelescopeViewsOf(Program& program, bool polar);

// The legend's REPLOT: the drawTelescopeViews activity, empty while it is.
std::function<void(bool polar)> legendReplotOf(Program& program);

}  // namespace noctavel
