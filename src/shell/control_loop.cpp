#include "shell/control_loop.h"

#include <new>

#include "common/errors.h"
#include "shell/activities.h"
#include "shell/error_trap.h"
#include "shell/key_handlers.h"
#include "shell/startup.h"

namespace noctavel {

int runProgram(Program& program) {
  program.screen.onCloseRequest([&program] { exitProgram(program); });
  installActivities(program);
  ErrorTrap trap(program);
  bool startingUp = true;
  try {
    while (true) {
      int errorCode = 0;
      try {
        if (startingUp) {
          startingUp = false;
          startUp(program);
        }
        chartCentreStep(program, false);
        mainLoop(program);
      } catch (const ContinueAtChartCentre&) {
        continue;
      } catch (const RuntimeError& error) {
        errorCode = error.code();
      } catch (const std::bad_alloc&) {
        errorCode = ErrorCode::kOutOfMemory;
      }
      // Handled outside the catch block: an error of the handler itself is
      // not trapped again and ends the program.
      trap.handle(errorCode);
    }
  } catch (const ProgramExit& exit) {
    // However the run ends (the Exit box, a fatal report, a script used up
    // inside a dialog), its temporary screen files go with it.
    program.saveUnder.deleteAll();
    return exit.status;
  }
}

}  // namespace noctavel
