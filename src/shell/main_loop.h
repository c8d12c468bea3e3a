#pragma once
// The main loop's commands: keys, the left-click dispatch over the menu
// panel, legend, Exit box and the plotted stars and objects, and the right
// click that centres the telescope views.

#include <cmath>

#include "shell/program.h"

namespace noctavel {

// 2.0 (stereographic telescope views) for a main chart within 75 degrees of
// the equator, 1.0 (polar) nearer the poles.
inline float scopeViewSelectorFor(float chartDec) { return std::fabs(chartDec) <= 75 ? 2.0f : 1.0f; }

// Whether a right click on the main chart draws the telescope views in the
// polar form: on a polar chart, with the views' centre within 15 degrees of
// a pole.
inline bool rightClickDrawsPolarViews(const Program& program) {
  return program.shell.scopeViewSelector == 1.0f && std::fabs(program.chart.fieldDec) > 75;
}

// One pass of the main loop.
void mainLoopPass(Program& program);

void leftClick(Program& program, int x, int y);
void identify(Program& program, int x, int y);
void rightClick(Program& program, int x, int y);
// E: the main telescope's next eyepiece, with the views drawn again for it;
// nothing without two eyepieces.
void nextEyepiece(Program& program);
void changeMagnitudeOffset(Program& program, int step);

// The F2 and F8 trap handlers.
void toggleGridDots(Program& program);
void toggleMainScopeOutline(Program& program);

}  // namespace noctavel
