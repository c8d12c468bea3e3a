// Drawing the whole chart screen headless: the chart frame, the telescope
// side panel, the star walk and the grid, on the built catalogue; rows_read
// counts the rows of the Stars table the walk reads.

#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "chart/chart_grid.h"
#include "chart/main_chart.h"
#include "shell/chart_parts.h"

namespace {

using namespace noctavel;

void drawChart(benchmark::State& state, double ra, float dec, bool polar) {
  const auto bench = benchProgramOrSkip(state);
  if (!bench) return;
  std::int64_t rows = 0, drawings = 0;
  for (auto _ : state) {
    const std::int64_t before = catalogueRowsReadInProcess(TableKind::Stars);
    bench->program.chart.chartRa = ra;
    bench->program.chart.chartDec = dec;
    if (polar) plotPolarMainChart(mainChartDrawingOf(bench->program));
    else plotMainChart(mainChartDrawingOf(bench->program));
    rows += catalogueRowsReadInProcess(TableKind::Stars) - before;
    ++drawings;
  }
  state.counters["rows_read"] = drawings > 0 ? static_cast<double>(rows) / static_cast<double>(drawings) : 0.0;
  state.counters["stars"] = bench->program.mainChartStars.count - 1;
  state.counters["gridDots"] = bench->program.gridDots.count;
}

void BM_StereographicChartOrion(benchmark::State& state) { drawChart(state, 5.0, 0.0f, false); }
void BM_PolarChartNorth(benchmark::State& state) { drawChart(state, 0.0, 80.0f, true); }
void BM_StereographicChartNear75(benchmark::State& state) { drawChart(state, 22.0, 75.0f, false); }

// The grid's mapping alone, on the charts that need the most dots.
void BM_StereographicGridNear75(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(stereographicChartGrid(22.0, 75.0));
  state.counters["gridDots"] = stereographicChartGrid(22.0, 75.0).dotCount();
}
void BM_PolarGridNearPole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(polarChartGrid(3.75, -89.1));
  state.counters["gridDots"] = polarChartGrid(3.75, -89.1).dotCount();
}

}  // namespace

BENCHMARK(BM_StereographicChartOrion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolarChartNorth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StereographicChartNear75)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StereographicGridNear75)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolarGridNearPole)->Unit(benchmark::kMillisecond);
