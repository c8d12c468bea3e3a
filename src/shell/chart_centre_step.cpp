#include <cmath>
#include <string>

#include "chart/main_chart.h"
#include "chart/main_chart_middle.h"
#include "common/errors.h"
#include "shell/chart_centre_prompt.h"
#include "shell/chart_parts.h"
#include "shell/control_loop.h"
#include "shell/main_loop.h"
#include "shell/sky_on_chart.h"

namespace noctavel {

namespace {

// Views without a centre of their own show the middle of the chart.
void centreUnchosenFieldOnChart(ChartView& chart) {
  if (chart.fieldChosen) return;
  const SkyPoint middle = mainChartMiddle(chart.chartRa, chart.chartDec);
  chart.fieldRa = middle.ra;
  chart.fieldDec = middle.dec;
  chart.fieldChosen = true;
}

void enableChartKeyTraps(Program& program) {
  KeyTraps& traps = program.screen.keyTraps();
  traps.bind(kTrapF8, [&program] { toggleMainScopeOutline(program); });
  traps.enable(kTrapF8);
  traps.bind(kTrapF2, [&program] { toggleGridDots(program); });
  traps.enable(kTrapF2);
  if (program.activities.printScreen) {
    // Bound at start-up too; bound again here for a start-up the error trap cut short.
    traps.bind(kTrapF1, [&program] { program.activities.printScreen(program); });
    traps.enable(kTrapF1);
  }
}

}  // namespace

void chartCentreStep(Program& program, bool chartOnScreen) {
  Screen& screen = program.screen;
  if (program.requests.plotWithoutPrompt == 0 && askChartCentre(program) == PromptResult::Cancelled &&
      chartOnScreen) {
    // The chart is still behind the prompt: put it back and carry on.
    program.window.saveUnderSlot = 0;
    program.saveUnder.restore(screen, kSaveUnderFiles[1], program.window.frame.left, program.window.frame.top);
    screen.mouseShow();
    return;
  }
  // Plot; a prompt cancelled over a cleared screen plots at the centre as it
  // stands, so the loop never runs without a chart.
  screen.setTextColour(screen.textForeground(), 1);
  centreUnchosenFieldOnChart(program.chart);
  if (std::fabs(program.chart.chartDec) <= 75) plotMainChart(mainChartDrawingOf(program));
  else plotPolarMainChart(mainChartDrawingOf(program));
  drawSkyOnMainChart(program);
  screen.mouseShow();
  enableChartKeyTraps(program);
}

void mainLoop(Program& program) {
  while (true) mainLoopPass(program);
}

}  // namespace noctavel
