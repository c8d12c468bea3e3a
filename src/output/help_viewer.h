#pragma once
// The help window of the "?" key: ten lines of "Help.txt" a page, opened at
// the section for the screen region under the pointer, closed with F7.

#include "common/working_directory.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace noctavel {

// Reads "Help.txt" of the working directory (missing: the file-not-found
// error, before anything is drawn), shows it in SaveUnder slot 7 and puts the
// screen back on F7. It opens at the section for the region under the
// pointer, polled into a copy of lastPointer (the pointer as last read,
// which stays as it is).
void showHelp(const ScreenWindows& windows, const WorkingDirectory& directory, const PointerState& lastPointer);

}  // namespace noctavel
