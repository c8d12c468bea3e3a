/*
 * Measures a printer's waiting time on the screen's clock and, for the length of a job, makes Esc
 * throw out of that wait.
 */
#include "output/printer_patience.h"

#include "shell/key_handlers.h"

namespace noctavel {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

void ScreenPatience::restart() { since_ = screen_.secondsSinceMidnight(); }

bool ScreenPatience::pause() {
  screen_.pollPoint();
  screen_.sleep(kPause);
  double waited = screen_.secondsSinceMidnight() - since_;
  // Started at 86398 and now at 1, the difference of -86397 becomes 3 seconds.
  if (waited < 0) waited += kSecondsPerDay;  // past midnight
  return waited < kSeconds;
}

EscAbandonsPrinting::EscAbandonsPrinting(Program& program) : program_(program) {
  bindEscTraps(program_.screen.keyTraps(), [] { throw PrintingAbandoned{}; });
}

EscAbandonsPrinting::~EscAbandonsPrinting() {
  // The handler captures the Program, not this guard, which is about to go.
  Program& program = program_;
  bindEscTraps(program.screen.keyTraps(), [&program] { escHandler(program); });
}

}  // namespace noctavel
