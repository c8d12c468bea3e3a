#pragma once
// Start-up: the title window, the presence check of the data files, the
// resources loaded into memory and the key traps; it ends with the first
// chart centre set for the chart-centre step.

#include "shell/program.h"

namespace noctavel {

// The data files start-up checks for, in the order it checks them.
inline constexpr const char* kRequiredDataFiles[] = {
    "stardata.dbf", "sao.dat",      "saoindex.rnd", "saobands.idx", "saonorth.dat", "saosouth.dat", "saonorth.idx", "saosouth.idx",
    "saonorth.sec", "saosouth.sec",
    "showcon.dat",  "constell.dat", "scopes.sav",   "graphic5.grp", "graphic6.grp", "scopes.grh",
};

void startUp(Program& program);

// The steps of start-up, in order; startUp runs them all.
void showTitleWindow(Program& program);
void showInitializingWindow(Program& program);
void checkDataFilesPresent(const WorkingDirectory& directory);
// The declination-band index of "sao.dat" and the sector indexes of the
// polar files whole and each made for its file.
void checkStarFileIndexes(const WorkingDirectory& directory);
void loadSymbolImages(Program& program);
// The deep-sky toggles all on and the printer's name.
void resetSharedTables(Program& program);
// The presence check and the star-file index check, then the symbols, constellation tables and scopes.sav.
void loadResources(Program& program);

}  // namespace noctavel
