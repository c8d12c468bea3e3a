#include "shell/chart_centre_prompt.h"

#include <cmath>
#include <string>

#include "screen/input_line.h"

namespace noctavel {

PromptResult askChartCentre(Program& program) {
  Screen& screen = program.screen;
  WindowState& window = program.window;
  bool repeating = false;
  while (true) {
    // A repeated prompt captures nothing: the file keeps what lay under the first.
    if (repeating) window.saveUnderSlot = 1;
    else selectCaptureSlot(window, 1);
    drawDialogWindow(screen, window, program.saveUnder, {34, 8, 70, 13}, 0, 2);
    repeating = true;

    screen.printAt(10, 37, "Right ascension? ");
    screen.setCursor(10, 37);
    std::string field(15, ' ');
    float value = inputLine(screen, kNumericInput, field, 10, 54);
    if (value > 24 || value < 0) continue;
    if (field.empty()) return PromptResult::Cancelled;
    if (value == 12.0f) value = 12.001f;
    program.chart.chartRa = value;
    program.chart.fieldChosen = false;

    screen.printAt(11, 37, "Declination? ");
    screen.setCursor(11, 37);
    field.assign(15, ' ');
    value = inputLine(screen, kNumericInput, field, 11, 50);
    if (std::fabs(value) > 90) continue;
    if (field.empty()) return PromptResult::Cancelled;
    program.chart.chartDec = value;
    return PromptResult::Accepted;
  }
}

}  // namespace noctavel
