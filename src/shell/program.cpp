#include "shell/program.h"

namespace noctavel {

Program::Program(Screen& screenRef, WorkingDirectory dir, std::unique_ptr<PrinterChannel> printerChannel,
                 TitleTexts titleTexts)
    : screen(screenRef),
      directory(std::move(dir)),
      saveUnder(directory.path()),
      printer(std::move(printerChannel)),
      title(std::move(titleTexts)),
      catalogue(directory),
      viewsCatalogue(directory) {
  catalogue.addCloseHook([this] { telescopeStarFiles.reset(); });
}

}  // namespace noctavel
