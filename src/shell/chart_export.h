#pragma once
// One command, one chart image: the chart screen with the telescope views
// centred on a named target or a position, drawn as the finder-chart hand-off
// draws it, written as a PNG of the screen or as the printed PDF page. No
// window, no script, no key.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "shell/program.h"

namespace noctavel {

struct ExportRequest {
  std::filesystem::path file;         // .png: the screen; .pdf: the printed page
  std::optional<std::string> target;  // a name the object or the star lookup finds
  double ra = 0, dec = 0;             // hours and degrees, without a target
};

// The finder chart of a position as the export draws it: the chart and the
// views centred; an object (pageKind 1: catalogue.currentObject) marked with
// its symbol, anything else with the target mark; the information box shows
// the page of that kind (2 a star, 3 the body given, 0 none).
void drawExportFinderChart(Program& program, double ra, double dec, std::int16_t pageKind,
                           std::optional<SolarSystemBody> body = std::nullopt);

// Loads the resources, draws and writes. Returns the exit status: 0, or 2
// with one line on `errors` (unknown name, a file that cannot be written, a
// data file that cannot be read).
int exportChart(Program& program, const ExportRequest& request, std::ostream& errors);

}  // namespace noctavel
