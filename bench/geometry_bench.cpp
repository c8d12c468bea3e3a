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

// Projects a point that steps east from `start` by `step` hours a call and
// goes back to `from` once past `to`, so that each call maps a new place.
template <typename Project>
void sweepRightAscension(benchmark::State& state, double start, double from, double to, double step,
                         Project project) {
  double ra = start;
  for (auto _ : state) {
    benchmark::DoNotOptimize(project(ra));
    ra = ra > to ? from : ra + step;
  }
}

void BM_ProjectStereographicMainChart(benchmark::State& state) {
  const StereographicFrame frame = mainChartFrame(5.0, 0.0);
  sweepRightAscension(state, 5.0, 5.0, 7.0, 0.001, [&](double ra) { return projectStereographic(ra, 3.0, frame); });
}
BENCHMARK(BM_ProjectStereographicMainChart);

void BM_ProjectPolarChart(benchmark::State& state) {
  const PolarChartFrame frame = makePolarChartFrame(0.0, 80.0);
  sweepRightAscension(state, 0.0, 0.0, 23.0, 0.01, [&](double ra) { return projectPolarChart(ra, 70.0, frame); });
}
BENCHMARK(BM_ProjectPolarChart);

// One star of a telescope view, and the inverse of a PAN click.
void BM_ProjectFieldView(benchmark::State& state) {
  const FieldView view = makeFieldView(ViewForm::Stereographic, 5.0, 30.0, 5.0f, {500, 100});
  sweepRightAscension(state, 5.0, 4.8, 5.2, 0.0001, [&](double ra) { return projectFieldView(ra, 31.0, view); });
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
