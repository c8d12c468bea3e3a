// The record of drawn circles the printed PNG page reads when a view draws
// far more circles than it keeps (the page itself: export_bench).

#include <benchmark/benchmark.h>

#include <random>

#include "screen/drawn_circles.h"

namespace {

using namespace noctavel;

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

BENCHMARK(BM_DrawnCirclesManyStars)->Arg(250000)->Unit(benchmark::kMillisecond);
