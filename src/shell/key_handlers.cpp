#include "shell/key_handlers.h"

#include "common/errors.h"

namespace noctavel {

void installEscTraps(Program& program) {
  KeyTraps& traps = program.screen.keyTraps();
  const LockState locks[] = {LockState::None, LockState::CapsLock, LockState::CapsAndNumLock, LockState::NumLock};
  for (int i = 0; i < 4; ++i) {
    traps.define(kEscTraps[i], "\x1b", locks[i]);
    traps.enable(kEscTraps[i]);
  }
  bindEscTraps(traps, [&program] { escHandler(program); });
}

void bindEscTraps(KeyTraps& traps, const std::function<void()>& handler) {
  for (int trap : kEscTraps) traps.bind(trap, handler);
}

void escHandler(Program& program) {
  // The grid goes with the chart: F2 waits for the next chart's grid.
  program.screen.keyTraps().suspend(kTrapF2);
  program.gridDots.count = 0;
  program.gridDots.hidden = 1;
  program.closeAllFiles();
  program.screen.mouseHide();
  delaySeconds(program.screen, 0.2f);
  clearScreen(program.screen, 3);
  program.screen.mouseReset();
  throw ContinueAtChartCentre{};
}

void exitProgram(Program& program) {
  program.closeAllFiles();
  KeyTraps& traps = program.screen.keyTraps();
  traps.disable(kTrapF8);
  traps.disable(kTrapF2);
  traps.disable(kTrapF1);
  // Only the program's own temporary files go; other files of the working
  // directory are the user's.
  program.saveUnder.deleteAll();
  throw ProgramExit{0};
}

}  // namespace noctavel
