#include "shell/unwritable_directory.h"

#include <string>

#include "scopes/telescope_panel.h"

namespace noctavel {

void sayOnceIfCannotWrite(Program& program) {
  if (program.saveUnder.keptInMemory()) program.shell.cannotWrite = true;
  if (!program.shell.cannotWrite || program.shell.cannotWriteSaid) return;
  program.shell.cannotWriteSaid = true;
  constexpr std::size_t kWidth = 43;  // what fits in the box after the indent
  std::string where = program.directory.path().string();
  if (where.size() > kWidth) where = "..." + where.substr(where.size() - (kWidth - 3));
  Screen& screen = program.screen;
  screen.setTextColour(15, 1);
  blankInformationText(screen);
  screen.printAt(48, kInformationColumn, "  Cannot write in the working directory");
  screen.printAt(49, kInformationColumn, "  " + where);
  screen.printAt(50, kInformationColumn, "  Nothing is saved there from now on");
}

}  // namespace noctavel
