#include "shell/night_atlas.h"

#include <ostream>
#include <string_view>
#include <system_error>

#include "common/errors.h"
#include "common/file_replace.h"
#include "output/file_printer.h"
#include "output/page_module.h"
#include "output/printer_patience.h"
#include "plan/night_booklet_data.h"
#include "plan/night_plan.h"
#include "plan/target_lookup.h"
#include "shell/activities.h"
#include "shell/chart_export.h"
#include "shell/control_loop.h"
#include "shell/error_trap.h"
#include "shell/sky_instant.h"
#include "shell/startup.h"

namespace noctavel {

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

namespace {

// The booklet of a list, handed with the drawing of its charts to `render`
// (the PDF or the PNG pages of the page module).
template <typename Render>
auto nightBookletWith(Program& program, const ObservingList& list, PaperSize paper, Render render) {
  if (list.targets.size() > kMaxBookletTargets) {
    throw RuntimeError(ErrorCode::kCorruptFile, "the list holds " + std::to_string(list.targets.size()) +
                                                    " targets: a booklet takes at most " +
                                                    std::to_string(kMaxBookletTargets));
  }
  const NightOverview overview = nightOverview(program.site, skyInstantOf(program));
  std::vector<NightRow> rows = nightRows(program.catalogue, program.constellations, overview, list);
  sortNightRows(rows, NightOrder::BestTime);
  NightBooklet booklet =
      nightBooklet(overview, rows, paper, {program.catalogue, program.constellations, program.showcon});
  // The charts are drawn as the module asks for them; nothing thrown may
  // cross into the module, so a failure is kept and raised afterwards.
  std::optional<RuntimeError> failure;
  const DrawnChart drawn{program.screen, program.chartDisplay};
  const DrawTargetChart draw = [&](std::size_t index) -> DrawnChart {
    if (failure) return drawn;
    try {
      // Found again, so that its record is the current one the views print.
      const ResolvedTarget target = findListTarget(program.catalogue, program.constellations, overview.setup,
                                                   overview.instantUtc, rows[index].entry);
      drawExportFinderChart(program, target.position.raHours, target.position.decDegrees, pageKindOf(target),
                            target.body);
    } catch (const RuntimeError& error) {
      failure = error;
    } catch (...) {
      failure = RuntimeError(ErrorCode::kDeviceFault, "the chart of " + rows[index].entry.name + " could not be drawn");
    }
    return drawn;
  };
  auto pages = render(booklet, draw);
  if (failure) throw *failure;
  return pages;
}

// Page n of a PNG booklet beside the target: NAME-n.png.
std::filesystem::path pngPageFile(const std::filesystem::path& target, size_t n) {
  std::filesystem::path file = target;
  file.replace_filename(target.stem().string() + "-" + std::to_string(n) + target.extension().string());
  return file;
}

// The chart screen and what it was drawn from, kept while the booklet draws
// its targets' charts on the screen and put back afterwards, so that the
// window printing it comes back over the chart it was opened on.
struct ChartSnapshot {
  explicit ChartSnapshot(Program& program)
      : program(program), pixels(program.screen.getImage(0, 0, Framebuffer::kWidth - 1, Framebuffer::kHeight - 1)),
        text(program.screen.textGrid().saveCells(0, 0, Framebuffer::kWidth - 1, Framebuffer::kHeight - 1)),
        textRows(program.screen.textRows()), chart(program.chart), requests(program.requests),
        selection(program.selection), display(program.chartDisplay), mainChartStars(program.mainChartStars),
        telescopeStars(program.telescopeStars), plottedObjects(program.plottedObjects), gridDots(program.gridDots),
        mainChartBodies(program.mainChartBodies), viewBodies(program.viewBodies),
        scopeViewSelector(program.shell.scopeViewSelector), window(program.window) {}
  ~ChartSnapshot() {
    Screen& screen = program.screen;
    if (screen.textRows() != textRows) screen.setTextRows(textRows);
    screen.putImage(0, 0, pixels, PutMode::Replace);
    screen.textGrid().restoreCells(text, 0, 0);
    program.chart = chart;
    program.requests = requests;
    program.selection = selection;
    program.chartDisplay = display;
    // The screen was put back, not wiped: the list stands for it again.
    program.chartDisplay.screenFill = display.screenFill == fillBefore ? screen.fillCount() : display.screenFill;
    program.mainChartStars = mainChartStars;
    program.telescopeStars = telescopeStars;
    program.plottedObjects = plottedObjects;
    program.gridDots = gridDots;
    program.mainChartBodies = mainChartBodies;
    program.viewBodies = viewBodies;
    program.shell.scopeViewSelector = scopeViewSelector;
    program.window = window;
  }
  ChartSnapshot(const ChartSnapshot&) = delete;
  ChartSnapshot& operator=(const ChartSnapshot&) = delete;

  Program& program;
  ImageBlock pixels;
  SavedCells text;
  int textRows;
  ChartView chart;
  ChartRequests requests;
  PageSelection selection;
  ChartDisplayList display;
  std::uint64_t fillBefore = program.screen.fillCount();
  PlottedStarTable mainChartStars, telescopeStars;
  PlottedObjectTable plottedObjects;
  GridDots gridDots;
  std::vector<PlottedBody> mainChartBodies, viewBodies;
  float scopeViewSelector;
  WindowState window;
};

}  // namespace

std::vector<std::uint8_t> nightBookletPdf(Program& program, const ObservingList& list, PaperSize paper) {
  return nightBookletWith(program, list, paper, renderNightBooklet);
}

int writeNightAtlas(Program& program, const AtlasRequest& request, std::ostream& errors) {
  program.reproducibleTime = true;
  const std::string problem = outputPathProblem(request.output);
  if (!problem.empty()) {
    errors << "noctavel: " << request.output.string() << " " << problem << '\n';
    return 2;
  }
  std::error_code same;
  if (std::filesystem::equivalent(request.list, request.output, same)) {
    errors << "noctavel: " << request.output.string() << " is the list itself; give the booklet another name\n";
    return 2;
  }
  try {
    std::vector<std::string> problems;
    ObservingList list;
    try {
      list = readObservingList(request.list, problems);
    } catch (const RuntimeError& error) {
      // Every message about the list names it.
      const std::string what = error.what(), name = request.list.string();
      errors << "noctavel: " << (what.find(name) == std::string::npos ? name + ": " : "") << what << '\n';
      return 2;
    }
    for (const std::string& line : problems) errors << "noctavel: " << request.list.string() << ": " << line << '\n';
    if (list.targets.empty()) {
      errors << "noctavel: " << request.list.string() << " holds no target\n";
      return 2;
    }
    if (list.targets.size() > kMaxBookletTargets) {
      errors << "noctavel: " << request.list.string() << " holds " << list.targets.size()
             << " targets: a booklet takes at most " << kMaxBookletTargets << '\n';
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
  const ObservingList list = program.observingList;
  const PrintFormat format = program.printer->format();
  if (format == PrintFormat::EpsonStream) {
    throw RuntimeError(ErrorCode::kDeviceUnavailable,
                       "the booklet prints to a .pdf or .png file or lp");
  }
  // A PDF to a file or the print queue; PNG pictures with the first page
  // under the target's name and page n beside it as NAME-n.png.
  std::vector<std::vector<std::uint8_t>> pages;
  {
    const ChartSnapshot snapshot(program);
    if (format == PrintFormat::PdfPage) pages.push_back(nightBookletPdf(program, list, PaperSize::A4));
    else pages = nightBookletWith(program, list, PaperSize::A4, renderNightBookletPng);
  }
  if (pages.empty()) return;
  ErrorTrap trap(program);
  ScreenPatience patience(program.screen);
  PrinterOutput output(*program.printer, trap, patience);
  output.send(pages.front());
  output.finish();
  if (pages.size() > 1) {
    const auto* file = dynamic_cast<const FilePrinter*>(program.printer.get());
    if (!file) return;
    for (size_t n = 2; n <= pages.size(); ++n) {
      const std::vector<std::uint8_t>& page = pages[n - 1];
      replaceFile(pngPageFile(file->target(), n),
                  std::string_view(reinterpret_cast<const char*>(page.data()), page.size()));
    }
  }
}

}  // namespace noctavel
