// One chart image per command and the printed page: the whole export (data
// files loaded, chart and views drawn, file written), the screen's PNG alone,
// and the print job of a PDF page and of a PNG page from a drawn chart screen.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "bench_program.h"
#include "output/page_caption.h"
#include "output/print_job.h"
#include "screen/png_writer.h"
#include "shell/chart_export.h"
#include "shell/sky_instant.h"

namespace {

using namespace noctavel;

std::filesystem::path scratchFile(const char* name) {
  return std::filesystem::temp_directory_path() / ("noctavel-bench-" + std::to_string(::getpid()) + "-" + name);
}

void exportChartTo(benchmark::State& state, const char* name) {
  if (!dataBuiltOrSkip(state)) return;
  const std::filesystem::path file = scratchFile(name);
  std::ostringstream errors;
  for (auto _ : state) {
    BenchProgram bench;
    if (exportChart(bench.program, {file, "M42"}, errors) != 0) {
      state.SkipWithError(errors.str().c_str());
      break;
    }
  }
  std::filesystem::remove(file);
}

void BM_ExportChartPng(benchmark::State& state) { exportChartTo(state, "m42.png"); }
void BM_ExportChartPdf(benchmark::State& state) { exportChartTo(state, "m42.pdf"); }

// The chart screen at M42 as the export draws it.
std::unique_ptr<BenchProgram> drawnChart(benchmark::State& state) {
  auto bench = benchProgramOrSkip(state);
  std::ostringstream errors;
  if (bench && exportChart(bench->program, {scratchFile("drawn.png"), "M42"}, errors) != 0) {
    state.SkipWithError(errors.str().c_str());
    return nullptr;
  }
  std::filesystem::remove(scratchFile("drawn.png"));
  return bench;
}

void BM_ScreenPng(benchmark::State& state) {
  const auto bench = drawnChart(state);
  if (!bench) return;
  const std::filesystem::path file = scratchFile("screen.png");
  for (auto _ : state) writePng(file, bench->screen.framebuffer(), bench->screen.palette());
  std::filesystem::remove(file);
}

void printJobPage(benchmark::State& state, PrintFormat format) {
  const auto bench = drawnChart(state);
  if (!bench) return;
  const std::string caption = pageCaption(bench->program.chart, bench->program.scopes, captionSkyOf(bench->program));
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& step : printJobSteps(format, bench->screen, &bench->program.chartDisplay, caption)) bytes += step.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PrintJobPdfPage(benchmark::State& state) { printJobPage(state, PrintFormat::PdfPage); }
void BM_PrintJobPngPage(benchmark::State& state) { printJobPage(state, PrintFormat::PngPage); }

}  // namespace

BENCHMARK(BM_ExportChartPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportChartPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintJobPdfPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintJobPngPage)->Unit(benchmark::kMillisecond);
