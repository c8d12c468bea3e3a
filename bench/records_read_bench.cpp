// Records read against stars drawn by the telescope views, for fields of 0.5
// to 60 degrees, on the built data and on the 2.5-million-star file, with
// the declination-band and polar sector indexes ("banded") and without them
// (the walks through the whole right-ascension strip or polar ring), in the
// stereographic form and in the polar form. Both views are drawn at each of
// a few centres (the equator, mid-latitudes, 0 h, near the polar files'
// region and near a pole); the counters are per drawing of both views:
//   faint_read   records of the star files read
//   bright_read  rows of the catalogue's Stars table read
//   deep_read    rows of the catalogue's Deep table read
//   drawn        stars drawn (catalogue and star files), recorded or not
//   objects      deep-sky objects recorded in the plotted-object table
//   read_per_drawn  faint_read / drawn
//   stars_read_per_drawn  (faint_read + bright_read) / drawn

#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string>

#include "bench_program.h"
#include "chart/star_files.h"
#include "chart/telescope_views.h"
#include "shell/chart_parts.h"

namespace {

using namespace noctavel;

const std::filesystem::path kData = NOCTAVEL_DATA_DIR;
const std::filesystem::path kSynthetic = std::filesystem::path(NOCTAVEL_DATA_DIR) / ".." / "bench-data";

struct Centre {
  double ra;
  float dec;
};
constexpr Centre kCentres[] = {{5.58814, -5.3911f}, {0.01, 20.0f}, {13.0, 45.0f}, {20.0, -60.0f}, {7.0, 80.0f}};
// The polar form's centres: within the polar files' region, at either pole.
constexpr Centre kPolarCentres[] = {{20.0, -60.0f}, {7.0, 80.0f}, {0.01, 62.0f}, {13.0, -86.0f}, {2.0, 75.1f}};

// A copy of the data directory whose star files come from `stars`, with or
// without the band index.
std::filesystem::path dataCopy(const std::filesystem::path& stars, bool banded) {
  const auto dir = linkedDataCopy(std::string("records-bench") + (banded ? "-b" : "-s") +
                                      (stars == kData ? "-real" : "-synthetic"),
                                  stars);
  if (!banded) {
    for (const StarFileSet set : {StarFileSet::WholeSky, StarFileSet::NorthPolar, StarFileSet::SouthPolar}) {
      std::filesystem::remove(dir / starFileNames(set).cells);
    }
  }
  return dir;
}

void recordsPerField(benchmark::State& state, const std::filesystem::path& stars, bool banded, bool polar) {
  if (!dataBuiltOrSkip(state)) return;
  if (!std::filesystem::exists(stars / "sao.dat")) {
    state.SkipWithError(("no star files in " + stars.string()).c_str());
    return;
  }
  const auto dir = dataCopy(stars, banded);
  std::ostringstream report;
  HeadlessBackend backend({}, true, report);
  Screen screen(backend);
  Program program(screen, WorkingDirectory(dir), nullptr, {});
  program.reproducibleTime = true;
  resetSharedTables(program);
  loadSymbolImages(program);
  loadScopeSetup(program.directory.require("scopes.sav"), program.scopes);
  screen.setTextRows(60);
  program.shell.pointer = {0, 100, 100};
  const std::string field = std::to_string(static_cast<double>(state.range(0)) / 10.0);
  program.scopes.finderField = field;
  program.scopes.mainField = field;
  program.scopes.finderMagLimit = 12.0f;
  program.scopes.mainMagLimit = 12.0f;

  std::int64_t read = 0, bright = 0, deep = 0, drawn = 0, objects = 0, drawings = 0;
  for (auto _ : state) {
    for (const Centre& c : polar ? std::span<const Centre>(kPolarCentres) : std::span<const Centre>(kCentres)) {
      program.chart.fieldRa = program.chart.chartRa = c.ra;
      program.chart.fieldDec = program.chart.chartDec = c.dec;
      const std::int64_t before = starRecordsReadInProcess();
      const std::int64_t brightBefore = catalogueRowsReadInProcess(TableKind::Stars);
      const std::int64_t deepBefore = catalogueRowsReadInProcess(TableKind::Deep);
      drawTelescopeViewsOf(program, polar);
      read += starRecordsReadInProcess() - before;
      bright += catalogueRowsReadInProcess(TableKind::Stars) - brightBefore;
      deep += catalogueRowsReadInProcess(TableKind::Deep) - deepBefore;
      drawn += program.telescopeStars.drawn;
      objects += program.plottedObjects.count - 1;
      ++drawings;
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["faint_read"] = static_cast<double>(read) / static_cast<double>(drawings);
  state.counters["bright_read"] = static_cast<double>(bright) / static_cast<double>(drawings);
  state.counters["deep_read"] = static_cast<double>(deep) / static_cast<double>(drawings);
  state.counters["drawn"] = static_cast<double>(drawn) / static_cast<double>(drawings);
  state.counters["objects"] = static_cast<double>(objects) / static_cast<double>(drawings);
  state.counters["read_per_drawn"] = drawn > 0 ? static_cast<double>(read) / static_cast<double>(drawn) : 0.0;
  state.counters["stars_read_per_drawn"] =
      drawn > 0 ? static_cast<double>(read + bright) / static_cast<double>(drawn) : 0.0;
}

void fields(benchmark::internal::Benchmark* b) {
  for (int tenths : {5, 10, 20, 50, 100, 200, 300, 450, 600}) b->Arg(tenths);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(recordsPerField, real_banded, kData, true, false)->Apply(fields);
BENCHMARK_CAPTURE(recordsPerField, real_strip, kData, false, false)->Apply(fields);
BENCHMARK_CAPTURE(recordsPerField, synthetic_2_5M_banded, kSynthetic, true, false)->Apply(fields);
BENCHMARK_CAPTURE(recordsPerField, synthetic_2_5M_strip, kSynthetic, false, false)->Apply(fields);
BENCHMARK_CAPTURE(recordsPerField, real_polar_sectored, kData, true, true)->Apply(fields);
BENCHMARK_CAPTURE(recordsPerField, real_polar_ring, kData, false, true)->Apply(fields);

}  // namespace
