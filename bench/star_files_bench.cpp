// The faint-star walk of a telescope view: position "sao.dat" through its
// index and read the slice of a 1-degree field at the equator, on the real
// file and on a synthetic one of 2.5 million stars (built into bench-data/).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "chart/star_files.h"
#include "common/errors.h"

namespace noctavel {
namespace {

const std::filesystem::path kRealFiles = NOCTAVEL_DATA_DIR;
const std::filesystem::path kSyntheticFiles = std::filesystem::path(NOCTAVEL_DATA_DIR) / ".." / "bench-data";

constexpr double kSliceHours = 1.0 / 15.0;  // one degree of right ascension at the equator

// Walks as the telescope views do: stars below magnitude 1 (and the zero
// records past the end) are passed over without the end test. Returns the
// stars read.
std::int64_t walkSlice(StarFiles& files, double start) {
  files.startRaWalk(start);
  double end = start + kSliceHours;
  std::int64_t read = 0;
  while (true) {
    const RaWalkStep step = files.nextRaStar();
    ++read;
    if (step.wrapped) end -= 24;
    if (step.star.magnitude() < 1.0f) continue;
    if (!(end > step.star.rightAscensionHours())) return read;
  }
}

std::optional<StarFiles> openOrSkip(benchmark::State& state, const std::filesystem::path& dir) {
  try {
    return openStarFiles(WorkingDirectory(dir), StarFileSet::WholeSky);
  } catch (const RuntimeError& error) {
    state.SkipWithError(error.what());
    return std::nullopt;
  }
}

// Successive views start all round the sky, so no one slice stays cached.
double nextStart(double start) { return std::fmod(start + 1.37, 23.9); }

void BM_RaWalkOneDegree(benchmark::State& state, const std::filesystem::path& dir) {
  auto files = openOrSkip(state, dir);
  if (!files) return;
  double start = 0.5;
  std::int64_t read = 0;
  for (auto _ : state) {
    read += walkSlice(*files, start);
    start = nextStart(start);
  }
  state.counters["records"] = benchmark::Counter(static_cast<double>(read), benchmark::Counter::kAvgIterations);
  state.counters["file_stars"] = static_cast<double>(files->starCount());
}

// Positioning alone: the index read and the first star of the walk.
void BM_PositionRaWalk(benchmark::State& state, const std::filesystem::path& dir) {
  auto files = openOrSkip(state, dir);
  if (!files) return;
  double start = 0.5;
  for (auto _ : state) {
    files->startRaWalk(start);
    benchmark::DoNotOptimize(files->nextRaStar());
    start = nextStart(start);
  }
}

// As each redraw of the views does: the files are opened afresh.
void BM_OpenAndRaWalkOneDegree(benchmark::State& state, const std::filesystem::path& dir) {
  if (!openOrSkip(state, dir)) return;
  double start = 0.5;
  for (auto _ : state) {
    StarFiles files = openStarFiles(WorkingDirectory(dir), StarFileSet::WholeSky);
    benchmark::DoNotOptimize(walkSlice(files, start));
    start = nextStart(start);
  }
}

BENCHMARK_CAPTURE(BM_RaWalkOneDegree, sao_dat, kRealFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaWalkOneDegree, synthetic_2_5M, kSyntheticFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PositionRaWalk, sao_dat, kRealFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PositionRaWalk, synthetic_2_5M, kSyntheticFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndRaWalkOneDegree, sao_dat, kRealFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndRaWalkOneDegree, synthetic_2_5M, kSyntheticFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace noctavel
