#pragma once
// The records of the program a search or an information page works on.

#include "search/information_pages.h"
#include "search/search_session.h"
#include "shell/program.h"

namespace noctavel {

inline SkyClock skyClockOf(const Program& program) { return SkyClock{program.site, program.reproducibleTime}; }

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
