#pragma once
// The sky of the set site and time on the chart screen: the Sun, Moon and
// planets drawn on the main chart, the horizon and constellation overlays
// shown and hidden by their keys, a click on a body, and the site dialog.

#include <optional>

#include "shell/program.h"
#include "shell/sky_instant.h"  // the instant all of it is drawn for

namespace noctavel {

// After the main chart is drawn: the bodies, then every overlay shown.
void drawSkyOnMainChart(Program& program);

// H, L, B and R: shows or hides one overlay.
void toggleSkyOverlay(Program& program, SkyOverlay overlay);

// The reflex-sight rings, when shown, go round the views' new centre.
void moveReflexRings(Program& program);

// The body drawn within 3 pixels of (x, y) on the main chart or in the
// views, whose page is then shown; false when there is none.
bool identifyBody(Program& program, int x, int y);

// The page of the body selected last (selectedBody), as the views' redraw
// shows the selection again.
void showSelectedBodyPage(Program& program);

// T: the site and time dialog; a changed set-up redraws the chart.
void siteAndTimeKey(Program& program);

// At start-up: the site and time from the command line, else site.sav;
// with neither, a window run asks once.
void loadSiteAtStartUp(Program& program);

}  // namespace noctavel
