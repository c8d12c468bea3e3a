#include "shell/startup.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "chart/constellation_tables.h"
#include "chart/star_files.h"
#include "chart/symbol_images.h"
#include "common/errors.h"
#include "common/file_replace.h"
#include "scopes/scope_setup.h"
#include "shell/key_handlers.h"
#include "shell/sky_on_chart.h"

namespace noctavel {

namespace {
void drawStartupWindow(Program& program, WindowFrame frame) {
  program.screen.setTextColour(14, 1);
  program.window.frame = frame;
  program.window.shadowFlag = 1;
  program.window.saveUnderSlot = 0;
  drawWindow(program.screen, program.window, program.saveUnder);
}

// Runs a start-up step about one file: an error it raises names that file in
// the error trap's report.
template <class Step>
void aboutFile(Program& program, std::string_view name, Step&& step) {
  try {
    step();
  } catch (const RuntimeError&) {
    program.shell.errorFile = std::string(name);
    throw;
  }
}

void checkDataFilePresent(const WorkingDirectory& directory, const char* name) {
  const auto file = directory.find(name);
  if (!file || !std::ifstream(*file, std::ios::binary)) {
    throw RuntimeError(ErrorCode::kFileNotFound, std::string(name) + " cannot be opened");
  }
}

// scopes.sav is checked as the Scopes dialog checks a file: a set-up the
// views cannot draw is refused, said in the start-up window, and the
// built-in one stays.
void loadStartUpScopeSetup(Program& program) {
  constexpr const char* kName = "scopes.sav";
  ScopeSetup loaded = program.scopes;
  aboutFile(program, kName, [&] { loadScopeSetup(program.directory.require(kName), loaded); });
  if (const std::optional<std::string> refusal = setupRefusal(loaded)) {
    program.screen.printAt(12, 15, *refusal);
    program.screen.printAt(13, 15, std::string("in ") + kName + ": not used");
    return;
  }
  program.scopes = loaded;
}
}  // namespace

void showTitleWindow(Program& program) {
  Screen& screen = program.screen;
  screen.setTextRows(30);
  program.window.rowFactor = 2;
  clearScreen(screen, 3);
  drawStartupWindow(program, {13, 4, 65, 14});
  screen.printAt(6, 28, program.title.titleLine);
  screen.printAt(7, 17, program.title.contentLine);
  screen.printAt(13, 29, "Press any key to start");
}

void showInitializingWindow(Program& program) {
  clearScreen(program.screen, 3);
  drawStartupWindow(program, {13, 6, 43, 14});
  program.screen.printAt(10, 18, "Initializing variables");
}

void checkDataFilesPresent(const WorkingDirectory& directory) {
  for (const char* name : kRequiredDataFiles) checkDataFilePresent(directory, name);
}

void checkStarFileIndexes(const WorkingDirectory& directory) {
  checkStarBandIndex(directory);
  checkPolarSectorIndexes(directory);
}

void loadSymbolImages(Program& program) {
  // All six are opened before any is read, so a missing one is reported
  // before anything is loaded.
  struct SymbolFile {
    int type;
    const char* name;
  };
  static constexpr SymbolFile kOpenOrder[] = {{1, "galaxy.grp"},   {5, "dknebula.grp"}, {6, "brnebula.grp"},
                                              {4, "planetar.grp"}, {2, "openclus.grp"}, {3, "globular.grp"}};
  static constexpr int kReadOrder[] = {1, 5, 6, 3, 2, 4};
  std::array<std::filesystem::path, 7> files;
  std::array<const char*, 7> names{};
  for (const SymbolFile& file : kOpenOrder) {
    names[file.type] = file.name;
    aboutFile(program, file.name, [&] { files[file.type] = program.directory.require(file.name); });
  }
  for (int type : kReadOrder) {
    aboutFile(program, names[type], [&] { program.symbolImages[type] = symbolBlock(readSymbolFile(files[type])); });
  }
}

void resetSharedTables(Program& program) {
  for (int k = 1; k <= 7; ++k) program.deepTypeToggle[k] = static_cast<std::int16_t>(k);
  program.shell.printerName = "Epson compatible";
  program.scopes = builtInScopeSetup();  // until scopes.sav is read
}

void loadResources(Program& program) {
  for (const char* name : kRequiredDataFiles) {
    aboutFile(program, name, [&] { checkDataFilePresent(program.directory, name); });
  }
  aboutFile(program, "saobands.idx", [&] { checkStarFileIndexes(program.directory); });
  program.gridDots.hidden = 1;
  program.screen.setTextColour(11, program.screen.textBackground());
  loadSymbolImages(program);
  aboutFile(program, "showcon.dat", [&] { loadShowconTable(program.directory, program.showcon); });
  aboutFile(program, "constell.dat", [&] { loadConstellationTable(program.directory, program.constellations); });
  program.shell.setupName = "scopes";
  loadStartUpScopeSetup(program);
  aboutFile(program, kSiteFileName, [&] { loadSiteAtStartUp(program); });
}

void startUp(Program& program) {
  Screen& screen = program.screen;
  // What programs of this user that died left in the working directory (the
  // captures are kept there too): one reading of it for both.
  std::error_code error;
  for (std::filesystem::directory_iterator it(program.directory.path(), error), end; !error && it != end;
       it.increment(error)) {
    program.saveUnder.removeIfStale(*it);
    removeIfAbandonedReplacement(*it);
  }
  resetSharedTables(program);

  showTitleWindow(program);
  screen.waitKey();  // any key starts; the key itself is dropped
  showInitializingWindow(program);
  loadResources(program);

  program.shell.unexpectedErrorCount = 0;
  delaySeconds(screen, 2.0f);

  installEscTraps(program);
  // F1 prints the screen; the chart-centre step enables it.
  if (program.activities.printScreen) {
    screen.keyTraps().bind(kTrapF1, [&program] { program.activities.printScreen(program); });
  }

  program.chart.chartRa = 5.0;
  program.chart.chartDec = 0.0f;
  program.chart.fieldChosen = false;
  program.requests.plotWithoutPrompt = 1;
}

}  // namespace noctavel
