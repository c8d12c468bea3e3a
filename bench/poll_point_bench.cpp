// A poll point inside drawing, as a wide deep view reaches one for every
// star-file record it reads (some 400,000 a drawing), through the SDL window
// backend on SDL's dummy video driver and through the headless one.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "screen/headless_backend.h"
#include "screen/screen.h"
#include "screen/window_backend.h"

namespace {

using namespace noctavel;

void windowPollPoint(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<WindowBackend> backend;
  try {
    backend = std::make_unique<WindowBackend>(WindowOptions{1, false, false});
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  Screen screen(*backend);
  for (auto _ : state) screen.pollPoint();
}
BENCHMARK(windowPollPoint);

void headlessPollPoint(benchmark::State& state) {
  std::ostringstream report;
  HeadlessBackend backend({}, true, report);
  Screen screen(backend);
  for (auto _ : state) screen.pollPoint();
}
BENCHMARK(headlessPollPoint);

}  // namespace
