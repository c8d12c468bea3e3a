// Noctavel: an interactive star atlas.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "common/errors.h"
#include "common/program_directory.h"
#include "output/printer_target.h"
#include "screen/headless_backend.h"
#include "screen/window_loader.h"
#include "shell/chart_export.h"
#include "shell/night_atlas.h"
#include "shell/command_line.h"
#include "shell/control_loop.h"
#include "shell/usage_text.h"
#include "shell/user_directory.h"
#include "shell/views_warm_up.h"

namespace noctavel {
extern const char* const kCatalogueContentLine;  // generated from the built data
}

namespace {

using namespace noctavel;

constexpr const char* kTitleLine = "Noctavel Sky Atlas v1.0";

std::unique_ptr<HeadlessBackend> headlessBackend(const CommandLine& options) {
  auto commands = parseScript(readScriptFile(*options.script), std::filesystem::current_path());
  return std::make_unique<HeadlessBackend>(std::move(commands), !options.noMouse, std::cerr);
}

// --data DIR is the one directory of the run. Otherwise the catalogue and
// pictures come from the shared data and everything the program writes goes
// to the user's own working directory, made and seeded on first use.
std::optional<WorkingDirectory> chooseWorkingDirectory(const CommandLine& options) {
  if (options.dataDir) {
    if (std::filesystem::is_directory(*options.dataDir)) return WorkingDirectory(*options.dataDir);
    std::cerr << "noctavel: the data directory " << *options.dataDir << " does not exist\n";
    return std::nullopt;
  }
  const std::filesystem::path shared =
      sharedDataDirectory(programDirectory() / NOCTAVEL_SHARED_DATA_FROM_BIN, NOCTAVEL_BUILD_DATA_DIR);
  const auto user = userWorkingDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!user) {
    std::cerr << "noctavel: neither XDG_DATA_HOME nor HOME names a folder for your files; use --data DIR\n";
    return std::nullopt;
  }
  try {
    prepareUserDirectory(*user, shared);
  } catch (const std::filesystem::filesystem_error& error) {
    std::cerr << "noctavel: cannot prepare the working directory " << *user << ": " << error.code().message() << '\n';
    return std::nullopt;
  }
  return WorkingDirectory(*user, shared);
}

int run(const CommandLine& options) {
  const std::optional<WorkingDirectory> directory = chooseWorkingDirectory(options);
  if (!directory) return 2;
  std::unique_ptr<HeadlessBackend> headless;
  std::unique_ptr<ScreenBackend> window;
  ScreenBackend* backend = nullptr;
  if (options.exportFile || options.atlas) {
    // Drawing only: no input is ever asked for.
    headless = std::make_unique<HeadlessBackend>(std::vector<ScriptCommand>{}, false, std::cerr);
    backend = headless.get();
  } else if (options.headless) {
    headless = headlessBackend(options);
    backend = headless.get();
  } else {
    window = openWindowBackend(WindowOptions{options.scale, options.fullscreen, !options.noMouse});
    backend = window.get();
  }
  Screen screen(*backend);
  // Headless runs and exports show the sky of a given or fixed time, never
  // the machine's clock, so that their images can be made again; nor do they
  // reach the system's print queue: their prints are numbered pages.
  const bool reproducible = options.headless || options.exportFile.has_value() || options.atlas.has_value();
  PrintQueueFinder findQueue = systemDefaultQueue;
  if (reproducible) findQueue = [] { return std::optional<std::string>(); };
  auto printer = options.printer ? makePrinter(*options.printer) : makeDefaultPrinter(directory->path(), findQueue);
  Program program(screen, *directory, std::move(printer), {kTitleLine, kCatalogueContentLine});
  program.reproducibleTime = reproducible;
  if (options.site) program.site.site = *options.site;
  if (options.time) program.site.time = *options.time;
  if (options.zone) program.site.zone = *options.zone;
  program.siteGiven = options.site || options.time || options.zone;
  if (options.exportFile) {
    return exportChart(program, {*options.exportFile, options.target, options.ra.value_or(0), options.dec.value_or(0)},
                       std::cerr);
  }
  if (options.atlas) {
    const PaperSize paper = options.paper == "letter" ? PaperSize::Letter : PaperSize::A4;
    return writeNightAtlas(program, {*options.atlas, *options.output, paper}, std::cerr);
  }
  // A window's idle time is real: the wide views' read-ahead is warmed up in it.
  if (window) warmUpViewsWhenIdle(program);
  int status = runProgram(program);
  if (headless) {
    headless->reportUnreached();
    if (headless->failures() > 0) status = 3;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = noctavel::parseCommandLine(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "noctavel: " << *error << '\n';
    // An export's errors are one line each, for scripts that call it.
    bool exporting = false;
    for (int i = 1; i < argc; ++i) {
      exporting = exporting || std::string_view(argv[i]) == "--export" || std::string_view(argv[i]) == "--atlas";
    }
    if (!exporting) std::cerr << noctavel::kUsage;
    return 2;
  }
  const auto& options = std::get<noctavel::CommandLine>(parsed);
  if (options.help || options.version) {
    std::cout << (options.help ? noctavel::helpText() : noctavel::versionText(NOCTAVEL_VERSION));
    return std::cout.flush() ? 0 : 2;
  }
  try {
    return run(options);
  } catch (const noctavel::ScriptError& error) {
    std::cerr << "noctavel: " << error.what() << '\n';
    return 2;
  } catch (const noctavel::RuntimeError& error) {
    // An error while the error trap itself ran: not trapped again.
    std::cerr << "noctavel: error " << error.code() << ": " << error.what() << '\n';
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "noctavel: " << error.what() << '\n';
    return 1;
  }
}
