// The night's booklet and the list window's rows: a booklet of 50 and of 100
// targets (each target's finder chart drawn and its page drawn from the
// display list; the time per target shows whether the cost grows linearly),
// and the rows of a list of 500 targets worked out and sorted in every order
// as the window does when it opens and on each S.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_program.h"
#include "plan/night_plan.h"
#include "plan/observing_list.h"
#include "shell/activities.h"
#include "shell/night_atlas.h"
#include "shell/sky_instant.h"
#include "shell/startup.h"

namespace noctavel {

namespace {

// Messier objects first, then NGC numbers (some of which no lookup finds,
// as on a real list).
ObservingList listOf(int count) {
  ObservingList list;
  for (int n = 1; n <= count; ++n) {
    const std::string name = n <= 110 ? "M" + std::to_string(n) : "NGC " + std::to_string(n * 7);
    list.targets.push_back({name, "", std::nullopt});
  }
  return list;
}

std::unique_ptr<BenchProgram> bookletProgramOrSkip(benchmark::State& state) {
  auto bench = benchProgramOrSkip(state);
  if (!bench) return nullptr;
  installActivities(bench->program);
  bench->program.screen.setTextRows(30);
  loadResources(bench->program);
  return bench;
}

void BM_NightBooklet(benchmark::State& state) {
  auto bench = bookletProgramOrSkip(state);
  if (!bench) return;
  const ObservingList list = listOf(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) bytes = nightBookletPdf(bench->program, list, PaperSize::A4).size();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["per_target_s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_NightBooklet)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListWindowRows(benchmark::State& state) {
  auto bench = bookletProgramOrSkip(state);
  if (!bench) return;
  Program& program = bench->program;
  const ObservingList list = listOf(500);
  const NightOverview overview = nightOverview(program.site, skyInstantOf(program));
  for (auto _ : state) {
    std::vector<NightRow> rows = nightRows(program.catalogue, program.constellations, overview, list);
    for (int order = 0; order < kNightOrders; ++order) sortNightRows(rows, static_cast<NightOrder>(order));
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_ListWindowRows)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace noctavel
