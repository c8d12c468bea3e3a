// Drawing both telescope views headless on the built data: the
// bright-star, faint-star and deep-sky walks.

#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "chart/telescope_views.h"
#include "shell/chart_parts.h"

namespace {

using namespace noctavel;

void drawViews(benchmark::State& state, double ra, float dec, float chartDec, bool polar) {
  const auto bench = benchProgramOrSkip(state);
  if (!bench) return;
  bench->screen.setTextRows(60);
  bench->program.shell.pointer = {0, 100, 100};  // on the main chart: the views are drawn
  bench->program.chart.chartRa = ra;
  bench->program.chart.chartDec = chartDec;
  for (auto _ : state) {
    bench->program.chart.fieldRa = ra;
    bench->program.chart.fieldDec = dec;
    drawTelescopeViewsOf(bench->program, polar);
  }
  state.counters["stars"] = bench->program.telescopeStars.count - 1;
  state.counters["objects"] = bench->program.plottedObjects.count - 1;
}

void BM_TelescopeViewsOrionNebula(benchmark::State& state) { drawViews(state, 5.58814, -5.3911f, -5.3911f, false); }
void BM_TelescopeViewsPolarNorth(benchmark::State& state) { drawViews(state, 2.5, 89.0f, 85.0f, true); }
// The stereographic form near the pole: a finder holding the pole spans the
// whole right-ascension circle, so its field is read by declination.
void BM_TelescopeViewsStereographicNearPole(benchmark::State& state) { drawViews(state, 1.1, 89.1f, 75.0f, false); }

}  // namespace

BENCHMARK(BM_TelescopeViewsOrionNebula)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TelescopeViewsPolarNorth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TelescopeViewsStereographicNearPole)->Unit(benchmark::kMillisecond);
