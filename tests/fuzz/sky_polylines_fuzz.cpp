// Fuzz target: the constellation figure and boundary tables (one reader)
// and their mapping onto a main chart.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "chart/sky_overlays.h"
#include "common/errors.h"
#include "fuzz_files.h"
#include "sky/sky_polylines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  const auto file = fuzz::writeFile(kConstellationLinesFile, {data, size});
  std::vector<SkyPolyline> lines;
  try {
    lines = readSkyPolylines(file);
  } catch (const RuntimeError&) {
    return 0;
  }
  for (const SkyPolyline& line : lines) {
    if (line.points.empty()) std::abort();
    for (const EquatorialPosition& p : line.points)
      if (!(p.raHours >= 0 && p.raHours < 24 && p.decDegrees >= -90 && p.decDegrees <= 90)) std::abort();
  }
  ChartView view;
  for (const auto& [ra, dec] : {std::pair{5.0, 0.0f}, {0.0, 89.0f}, {23.9, -60.0f}}) {
    view.chartRa = view.chartRaDrawn = ra;
    view.chartDec = dec;
    polylineDots(mainChartMapping(view), lines);
  }
  return 0;
}
