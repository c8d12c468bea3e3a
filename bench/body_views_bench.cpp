// Finding the bodies near a telescope view from scratch (each a minute of
// sky time apart): a view far from the Moon and one on it.

#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "chart/body_views.h"
#include "shell/chart_parts.h"

namespace {

using namespace noctavel;

void bodiesNearView(benchmark::State& state, bool onTheMoon) {
  const auto bench = benchProgramOrSkip(state);
  if (!bench) return;
  Program& program = bench->program;
  const BodySky sky = bodySkyOf(program);
  EquatorialPosition centre{5.58814, -5.3911};  // M42
  if (onTheMoon) {
    bodiesNear(sky, centre, 3.5);
    centre = bodyState(SolarSystemBody::Moon, program.skyBodies.julianDay, program.skyBodies.site).topocentric;
  }
  size_t found = 0;
  for (auto _ : state) {
    program.skyBodies = {};
    found = bodiesNear(sky, centre, 3.5).size();
  }
  state.counters["bodies"] = static_cast<double>(found);
}

void BM_BodiesNearAViewFarFromTheMoon(benchmark::State& state) { bodiesNearView(state, false); }
void BM_BodiesNearAViewOnTheMoon(benchmark::State& state) { bodiesNearView(state, true); }

}  // namespace

BENCHMARK(BM_BodiesNearAViewFarFromTheMoon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BodiesNearAViewOnTheMoon)->Unit(benchmark::kMicrosecond);
