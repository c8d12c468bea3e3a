// The customised search's altitude criterion on the built data: the dark
// hours worked out once per search, and the walk of the whole Deep table
// that the altitude alone makes, one highest-altitude test per object.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "search/deep_sky_walk.h"

namespace noctavel {
namespace {

const ObservingSite kMunich{48.14, 11.58, 520};
constexpr std::int64_t kMarchEvening = 1774036800;  // 2026-03-20T21:00+01:00

void BM_AltitudeLimitTonight(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(altitudeTonight(30, kMunich, kMarchEvening, TimeZone::fixed(60)));
}
BENCHMARK(BM_AltitudeLimitTonight)->Unit(benchmark::kMillisecond);

void BM_AltitudeWalkWholeTable(benchmark::State& state) {
  if (!std::filesystem::exists(std::filesystem::path(NOCTAVEL_DATA_DIR) / "stardata.dbf")) {
    state.SkipWithError("no stardata.dbf in the data directory: build it first");
    return;
  }
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  SearchCriteria criteria;
  criteria.mask = SearchCriteria::kAltitude;
  criteria.altitude = altitudeTonight(30, kMunich, kMarchEvening, TimeZone::fixed(60));
  std::int64_t hits = 0;
  for (auto _ : state) {
    DeepSkyWalk walk(db, criteria);
    while (walk.nextHit()) ++hits;
  }
  state.counters["hits"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AltitudeWalkWholeTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace noctavel
