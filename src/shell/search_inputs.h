#pragma once
// The records of the program a search or an information page works on.

#include "search/information_pages.h"
#include "search/search_session.h"
#include "shell/program.h"
#include "shell/sky_instant.h"

namespace noctavel {

inline PageRecords pageRecordsOf(Program& program) {
  return PageRecords{program.catalogue, program.constellations, program.showcon, skyClockOf(program),
                     program.selection};
}

inline SearchInputs searchInputsOf(Program& program) {
  return SearchInputs{ScreenWindows{program.screen, program.window, program.saveUnder},
                      pageRecordsOf(program),
                      program.chart,
                      program.requests,
                      program.selectedBody,
                      program.shell.pointer};
}

}  // namespace noctavel
