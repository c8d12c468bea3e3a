#pragma once
// A Program on the headless screen over the built data directory, for the
// drawing benchmarks. Without the built data the benchmark is skipped with a
// message instead of stopping the whole run.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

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

}  // namespace noctavel
