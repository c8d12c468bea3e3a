// Costs of the chart geometry: one projection per star drawn, the edge
// search per main chart, the inverse mappings of a click.

#include <benchmark/benchmark.h>

#include "chart/east_edge_search.h"
#include "chart/field_view.h"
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

// One star of a telescope view, and the inverse of a PAN click.
void BM_ProjectFieldView(benchmark::State& state) {
  const FieldView view = makeFieldView(ViewForm::Stereographic, 5.0, 30.0, 5.0f, {500, 100});
  double ra = 5.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(projectFieldView(ra, 31.0, view));
    ra = ra > 5.2 ? 4.8 : ra + 0.0001;
  }
}
BENCHMARK(BM_ProjectFieldView);

void BM_SkyFromFieldView(benchmark::State& state) {
  const FieldView view = makeFieldView(ViewForm::Polar, 5.0, -80.0, 5.0f, {500, 100});
  for (auto _ : state) benchmark::DoNotOptimize(skyFromFieldView(450.0, 60.0, view));
}
BENCHMARK(BM_SkyFromFieldView);

void BM_MainChartEastEdge(benchmark::State& state) {
  const StereographicFrame frame = mainChartFrame(5.0, 60.0);
  for (auto _ : state) benchmark::DoNotOptimize(searchEastEdge(frame, 5.0, 60.0));
}
BENCHMARK(BM_MainChartEastEdge);

// A click with no plotted star, in the far corner of a chart at 45 degrees.
void BM_SkyFromChartPixelFromReference(benchmark::State& state) {
  ChartView view;
  view.chartRa = view.chartRaDrawn = 5.0;
  view.chartDec = 45.0f;
  const PlottedStarTable empty;
  for (auto _ : state) benchmark::DoNotOptimize(skyFromChartPixel(10, 320, view, empty, {}));
}
BENCHMARK(BM_SkyFromChartPixelFromReference)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace noctavel
