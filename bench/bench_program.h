#pragma once
// A Program on the headless screen over the built data directory, for the
// drawing benchmarks. Without the built data the benchmark is skipped with a
// message instead of stopping the whole run.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "common/errors.h"
#include "screen/headless_backend.h"
#include "shell/startup.h"

namespace noctavel {

struct BenchProgram {
  BenchProgram()
      : backend({}, true, report),
        screen(backend),
        program(screen, WorkingDirectory(NOCTAVEL_DATA_DIR), nullptr, {}) {
    program.reproducibleTime = true;  // the sky of the fixed default time, as headless runs show it
    resetSharedTables(program);
    loadSymbolImages(program);
    loadScopeSetup(program.directory.require("scopes.sav"), program.scopes);
  }
  std::ostringstream report;
  HeadlessBackend backend;
  Screen screen;
  Program program;
};

// The data files start-up checks for, or the benchmark is skipped.
inline bool dataBuiltOrSkip(benchmark::State& state) {
  try {
    checkDataFilesPresent(WorkingDirectory(NOCTAVEL_DATA_DIR));
    return true;
  } catch (const RuntimeError& error) {
    state.SkipWithError((std::string("the data directory is not built (") + error.what() + "): build it first").c_str());
    return false;
  }
}

inline std::unique_ptr<BenchProgram> benchProgramOrSkip(benchmark::State& state) {
  if (!dataBuiltOrSkip(state)) return nullptr;
  try {
    return std::make_unique<BenchProgram>();
  } catch (const RuntimeError& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
}

// A copy of the built data directory made of links, in the temporary
// directory under `name` and this process's id, whose files named as those
// in `stars` lead there instead (other star files for the same catalogue).
inline std::filesystem::path linkedDataCopy(const std::string& name, const std::filesystem::path& stars) {
  const std::filesystem::path data = NOCTAVEL_DATA_DIR;
  const auto dir = std::filesystem::temp_directory_path() / ("noctavel-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.is_regular_file()) std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), dir / entry.path().filename());
  }
  for (const auto& entry : std::filesystem::directory_iterator(stars)) {
    std::filesystem::remove(dir / entry.path().filename());
    std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), dir / entry.path().filename());
  }
  return dir;
}

}  // namespace noctavel
