// Costs of the chart geometry: one projection per star drawn, the panel and
// edge searches per telescope redraw, the inverse search per right click.

#include <benchmark/benchmark.h>

#include "chart/east_edge_search.h"
#include "chart/field_search.h"
#include "chart/polar_projection.h"
#include "chart/sky_from_pixel.h"
#include "chart/stereographic_projection.h"

namespace noctavel {
namespace {

void BM_ProjectStereographicMainChart(benchmark::State& state) {
  const StereographicFrame frame = mainChartFrame(5.0, 0.0);
  double ra = 5.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(projectStereographic(ra, 3.0, frame));
    ra = ra > 7.0 ? 5.0 : ra + 0.001;
  }
}
BENCHMARK(BM_ProjectStereographicMainChart);

void BM_ProjectPolarChart(benchmark::State& state) {
  const PolarChartFrame frame = makePolarChartFrame(0.0, 80.0);
  double ra = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(projectPolarChart(ra, 70.0, frame));
    ra = ra > 23.0 ? 0.0 : ra + 0.01;
  }
}
BENCHMARK(BM_ProjectPolarChart);

// About 450 passes.
void BM_FinderSearchFiveDegreesAtThirty(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(searchFieldReference(5.0, 30.0, 5.0f, ScopePanel::Finder, {}));
}
BENCHMARK(BM_FinderSearchFiveDegreesAtThirty)->Unit(benchmark::kMicrosecond);

// The worst case: a search that runs to its pass limit.
void BM_FinderSearchAtPassLimit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(searchFieldReference(5.3, 0.0, 0.1f, ScopePanel::Finder, {}));
}
BENCHMARK(BM_FinderSearchAtPassLimit)->Unit(benchmark::kMillisecond);

void BM_MainChartEastEdge(benchmark::State& state) {
  const StereographicFrame frame = mainChartFrame(5.0, 60.0);
  for (auto _ : state)
    benchmark::DoNotOptimize(searchEastEdge(frame, {0, 0}, 5.0, 60.0, kMainChartEastEdge, 60.0));
}
BENCHMARK(BM_MainChartEastEdge);

// A click with no plotted star: stepping from the chart's reference point to
// the far corner of a chart at 45 degrees.
void BM_SkyFromChartPixelFromReference(benchmark::State& state) {
  ChartView view;
  view.chartRa = view.chartRaDrawn = 5.0;
  view.chartDec = 45.0f;
  const PlottedStarTable empty;
  for (auto _ : state) benchmark::DoNotOptimize(skyFromChartPixel(10, 320, view, empty, {}, {}));
}
BENCHMARK(BM_SkyFromChartPixelFromReference)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace noctavel
