#include "shell/chart_export.h"

#include <ostream>
#include <string_view>

#include "chart/sky_overlay_mapping.h"
#include "chart/target_mark.h"
#include "chart/telescope_views.h"
#include "common/errors.h"
#include "common/file_replace.h"
#include "output/page_module.h"
#include "output/page_caption.h"
#include "output/printer_target.h"
#include "plan/target_lookup.h"
#include "screen/png_writer.h"
#include "search/finder_chart.h"
#include "shell/activities.h"
#include "shell/chart_parts.h"
#include "shell/control_loop.h"
#include "shell/main_loop.h"
#include "shell/sky_instant.h"
#include "shell/startup.h"

namespace noctavel {

void drawExportFinderChart(Program& program, double ra, double dec, std::int16_t pageKind,
                           std::optional<SolarSystemBody> body) {
  handOffFinderChart(program.chart, program.requests, ra, dec);
  program.selection.kind = pageKind;
  if (body) program.selectedBody = *body;
  // The main chart marks a found object with its symbol; any other target
  // gets the target mark once the chart and its sky are drawn.
  if (pageKind != 1) program.requests.scopeRedrawRequest = 0;
  chartCentreStep(program, false);
  if (pageKind != 1) {
    const std::optional<PixelPoint> at = mainChartPixel(mainChartMapping(program.chart), {ra, dec});
    if (at && insideMainChart(*at)) drawTargetMark(program.screen, *at);
  }
  program.shell.scopeViewSelector = scopeViewSelectorFor(program.chart.chartDec);
  drawTelescopeViewsOf(program, program.shell.scopeViewSelector == 1.0f);
}

int exportChart(Program& program, const ExportRequest& request, std::ostream& errors) {
  // An export never asks anything and never reads the clock: the sky of
  // the given or the fixed default time.
  program.reproducibleTime = true;
  try {
    installActivities(program);
    resetSharedTables(program);
    program.screen.setTextRows(30);
    loadResources(program);
    if (request.target) {
      // The Sun, the Moon or a planet by its name, else an object by its
      // designation or alternative name, else a star; the record found stays
      // current for the views' information box.
      const ResolvedTarget found = findListTarget(program.catalogue, program.constellations, program.site,
                                                  skyInstantOf(program), {*request.target, "", {}});
      if (!found.found()) {
        errors << "noctavel: no object or star is named \"" << *request.target << "\"\n";
        return 2;
      }
      drawExportFinderChart(program, found.position.raHours, found.position.decDegrees, pageKindOf(found),
                            found.body);
    } else {
      drawExportFinderChart(program, request.ra, request.dec, 0);
    }
    if (pageFileFormat(request.file) == PrintFormat::PdfPage) {
      const std::vector<std::uint8_t> page =
          renderChartPage(PageFormat::Pdf, program.screen, &program.chartDisplay,
                          pageCaption(program.chart, program.scopes, captionSkyOf(program)));
      replaceFile(request.file, std::string_view(reinterpret_cast<const char*>(page.data()), page.size()));
    } else {
      writePng(request.file, program.screen.framebuffer(), program.screen.palette());
    }
    return 0;
  } catch (const RuntimeError& error) {
    errors << "noctavel: " << error.what() << '\n';
    return 2;
  } catch (const ContinueAtChartCentre&) {
    errors << "noctavel: the chart could not be drawn\n";
    return 2;
  } catch (const ProgramExit&) {
    errors << "noctavel: the chart could not be drawn\n";
    return 2;
  }
}

}  // namespace noctavel
