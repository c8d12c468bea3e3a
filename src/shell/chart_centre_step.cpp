#include "common/errors.h"
#include "shell/control_loop.h"

namespace noctavel {

// Until the chart is drawn here, the chart-centre step hands straight over to
// a main loop that keeps polling: the key traps (Esc) and the window's close
// button work.
void chartCentreStep(Program& program) { program.screen.mouseShow(); }

void mainLoop(Program& program) {
  while (true) {
    program.screen.mousePoll(program.shell.pointer);
    program.screen.pollKey();
  }
}

}  // namespace noctavel
