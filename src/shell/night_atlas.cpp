#include "shell/night_atlas.h"

#include <ostream>
#include <string_view>
#include <system_error>

#include "common/errors.h"
#include "common/file_replace.h"
#include "output/page_caption.h"
#include "output/page_module.h"
#include "output/printer_patience.h"
#include "plan/night_booklet_data.h"
#include "plan/night_plan.h"
#include "shell/activities.h"
#include "shell/chart_export.h"
#include "shell/control_loop.h"
#include "shell/error_trap.h"
#include "shell/sky_instant.h"
#include "shell/startup.h"

namespace noctavel {

namespace {

std::string viewsLine(const Program& program) {
  const ScopeSetup& scopes = program.scopes;
  return "Finder " + scopes.finderField + "\xc2\xb0 " + orientationWords(scopes.finderOrientation) + "   Main scope " +
         scopes.mainField + "\xc2\xb0 " + orientationWords(scopes.mainOrientation);
}

}  // namespace

std::string outputPathProblem(const std::filesystem::path& output) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(output, error);
  if (!error && std::filesystem::exists(status)) {
    if (std::filesystem::is_symlink(status)) return "is a link; give a plain file name";
    if (std::filesystem::is_directory(status)) return "is a directory";
    if (!std::filesystem::is_regular_file(status)) return "is not a regular file";
  }
  const std::filesystem::path parent = output.parent_path().empty() ? "." : output.parent_path();
  if (!std::filesystem::is_directory(parent, error)) return "is in a folder that does not exist";
  return "";
}

std::vector<std::uint8_t> nightBookletPdf(Program& program, const ObservingList& list, PaperSize paper) {
  const NightOverview overview = nightOverview(program.site, skyInstantOf(program));
  std::vector<NightRow> rows = nightRows(program.catalogue, program.constellations, overview, list);
  sortNightRows(rows, NightOrder::BestTime);
  NightBooklet booklet = nightBooklet(overview, rows, paper);
  const std::string views = viewsLine(program);
  for (BookletTarget& target : booklet.targets) target.views = views;
  // The charts are drawn as the module asks for them; nothing thrown may
  // cross into the module, so a failure is kept and raised afterwards.
  std::optional<RuntimeError> failure;
  const DrawnChart drawn{program.screen, program.chartDisplay};
  const DrawTargetChart draw = [&](std::size_t index) -> DrawnChart {
    if (failure) return drawn;
    try {
      const NightRow fresh = nightRow(program.catalogue, program.constellations, overview, rows[index].entry);
      drawExportFinderChart(program, fresh.target.position.raHours, fresh.target.position.decDegrees,
                            fresh.target.kind == ResolvedTarget::Kind::Object);
    } catch (const RuntimeError& error) {
      failure = error;
    } catch (...) {
      failure = RuntimeError(ErrorCode::kDeviceFault, "the chart of " + rows[index].entry.name + " could not be drawn");
    }
    return drawn;
  };
  std::vector<std::uint8_t> pdf = renderNightBooklet(booklet, draw);
  if (failure) throw *failure;
  return pdf;
}

int writeNightAtlas(Program& program, const AtlasRequest& request, std::ostream& errors) {
  program.reproducibleTime = true;
  const std::string problem = outputPathProblem(request.output);
  if (!problem.empty()) {
    errors << "noctavel: " << request.output.string() << " " << problem << '\n';
    return 2;
  }
  try {
    std::vector<std::string> problems;
    const ObservingList list = readObservingList(request.list, problems);
    for (const std::string& line : problems) errors << "noctavel: " << request.list.string() << ": " << line << '\n';
    if (list.targets.empty()) {
      errors << "noctavel: " << request.list.string() << " holds no target\n";
      return 2;
    }
    installActivities(program);
    resetSharedTables(program);
    program.screen.setTextRows(30);
    loadResources(program);
    const std::vector<std::uint8_t> pdf = nightBookletPdf(program, list, request.paper);
    replaceFile(request.output, std::string_view(reinterpret_cast<const char*>(pdf.data()), pdf.size()));
    return 0;
  } catch (const RuntimeError& error) {
    errors << "noctavel: " << error.what() << '\n';
    return 2;
  } catch (const ContinueAtChartCentre&) {
    errors << "noctavel: a chart could not be drawn\n";
    return 2;
  } catch (const ProgramExit&) {
    errors << "noctavel: a chart could not be drawn\n";
    return 2;
  }
}

void printNightBooklet(Program& program) {
  ObservingList list = program.observingList;
  const std::vector<std::uint8_t> pdf = nightBookletPdf(program, list, PaperSize::A4);
  if (program.printer->format() != PrintFormat::PdfPage) {
    throw RuntimeError(ErrorCode::kDeviceUnavailable, "the night's booklet prints to a .pdf printer target");
  }
  ErrorTrap trap(program);
  ScreenPatience patience(program.screen);
  PrinterOutput output(*program.printer, trap, patience);
  output.send(pdf);
  output.finish();
}

}  // namespace noctavel
