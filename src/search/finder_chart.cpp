#include "search/finder_chart.h"

#include <cmath>
#include <string>

#include "chart/stereographic_projection.h"
#include "common/blanks.h"
#include "common/errors.h"
#include "screen/input_line.h"

namespace noctavel {

namespace {

constexpr int kQuestionRow = 20;
constexpr int kQuestionColumn = 15;
constexpr int kTextInput = 2;
constexpr int kPageSlot = 6;
constexpr int kSearchMenuSlot = 3;

bool isYes(const std::string& answer) { return answer == "Y" || answer == "y"; }
bool isNo(const std::string& answer) { return answer == "N" || answer == "n"; }

float signOf(float value) { return static_cast<float>((value > 0) - (value < 0)); }

}  // namespace

FinderChartCentre finderChartCentre(double ra, double dec) {
  FinderChartCentre centre;
  // Whole hours with halves to the even hour, worked in 32-bit reals.
  centre.chartRa = static_cast<float>(std::nearbyint(ra)) - 1.5f;
  const float tens = std::trunc(static_cast<float>(dec) / 10.0f) * 10.0f;
  centre.chartDec = tens + signOf(tens) * std::fabs(tens / 90.0f) * 15.0f;
  centre.fieldRa = static_cast<float>(ra);
  centre.fieldDec = static_cast<float>(dec);
  return centre;
}

void handOffFinderChart(Program& program, double ra, double dec) {
  const FinderChartCentre centre = finderChartCentre(ra, dec);
  program.chart.chartRa = centre.chartRa;
  program.chart.chartDec = centre.chartDec;
  program.chart.fieldRa = centre.fieldRa;
  program.chart.fieldDec = centre.fieldDec;
  program.chart.fieldChosen = true;
  program.requests.scopeRedrawRequest = 1;
  program.requests.plotWithoutPrompt = 1;
}

bool askFinderChart(Program& program, double ra, double dec, int selectedObjectKind) {
  Screen& screen = program.screen;
  CatalogueDb& db = program.catalogue;
  screen.printAt(kQuestionRow, kQuestionColumn, "Plot Finder chart?");
  std::string field(4, ' ');
  inputLine(screen, kTextInput, field, kQuestionRow, 35);
  const std::string answer = trimmed(field);
  if (isNo(answer)) {
    db.closeAllTables();
    throw RuntimeError(ErrorCode::kReplot, "finder chart declined: replot at the chart centre");
  }
  if (!isYes(answer)) return false;
  handOffFinderChart(program, ra, dec);
  db.closeAllTables();
  program.selection.kind = selectedObjectKind;
  return true;
}

void askObjectFinder(Program& program) {
  const DeepRecord& object = program.catalogue.currentObject;
  askFinderChart(program, object.RA, object.DEC, 1);
}

void askStarFinder(Program& program) {
  Screen& screen = program.screen;
  CatalogueDb& db = program.catalogue;
  screen.printAt(kQuestionRow, kQuestionColumn, "Plot Finder chart?");
  screen.setCursor(kQuestionRow, 34);
  std::string field(4, ' ');
  inputLine(screen, kTextInput, field, kQuestionRow, 34);
  const std::string answer = trimmed(field);

  if (isNo(answer)) {
    program.selection.pageJustShown = 0;
    program.requests.scopeRedrawRequest = 0;
    program.selection.kind = 0;
    program.requests.plotWithoutPrompt = 0;
    program.saveUnder.restore(screen, kSaveUnderFiles[kPageSlot], program.window.frame.left,
                              program.window.frame.top);
    // The search menu lies under the page: with its slot selected again the
    // Search button puts the chart back under it too.
    program.window.saveUnderSlot = kSearchMenuSlot;
    screen.mouseReset();
    screen.mouseShow();
    screen.setTextColour(14, 1);
    return;
  }
  if (isYes(answer)) {
    const StarsRecord& star = db.currentStar;
    handOffFinderChart(program, star.RA, star.DEC);
    program.selection.kind = 2;
    db.closeAllTables();
    // The pointer goes to the star on the chart about to be drawn, wherever
    // that pixel falls.
    const PixelPoint pixel =
        projectStereographic(star.RA, star.DEC, mainChartFrame(program.chart.chartRa, program.chart.chartDec));
    screen.mouseSetPosition(pixel.x, pixel.y);
  }
}

}  // namespace noctavel
