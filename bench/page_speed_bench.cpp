// The printed PNG page from a drawn chart screen, and the record of drawn
// circles the page reads when a view draws far more circles than it keeps.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>

#include "bench_program.h"
#include "output/page_caption.h"
#include "output/print_job.h"
#include "screen/drawn_circles.h"
#include "shell/chart_export.h"
#include "shell/sky_instant.h"

namespace {

using namespace noctavel;

void BM_PrintJobPngPage(benchmark::State& state) {
  auto bench = benchProgramOrSkip(state);
  if (!bench) return;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "noctavel-bench-page-drawn.png";
  std::ostringstream errors;
  if (exportChart(bench->program, {file, "M42"}, errors) != 0) {
    state.SkipWithError(errors.str().c_str());
    return;
  }
  std::filesystem::remove(file);
  const std::string caption = pageCaption(bench->program.chart, bench->program.scopes, captionSkyOf(bench->program));
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& step : printJobSteps(PrintFormat::PngPage, bench->screen, &bench->program.chartDisplay, caption)) bytes += step.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// Star-like circles of radius 0-2 in the 16 colours over the whole screen,
// drawn as the screen draws them; most stay whole, so the record stays full.
void BM_DrawnCirclesManyStars(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Framebuffer frame;
    DrawnCircles circles;
    std::mt19937 random(7);
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) {
      const int x = static_cast<int>(random() % Framebuffer::kWidth);
      const int y = static_cast<int>(random() % Framebuffer::kHeight);
      const double radius = static_cast<double>(random() % 3);
      const int colour = static_cast<int>(random() % 15) + 1;
      frame.drawCircle(x, y, radius, colour);
      circles.add(frame, {x, y, radius, colour});
    }
    benchmark::DoNotOptimize(circles.visible(frame).size());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_PrintJobPngPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawnCirclesManyStars)->Arg(250000)->Unit(benchmark::kMillisecond);
