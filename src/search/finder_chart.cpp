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

// Right ascensions from 0 to 24 hours give chart centres from -1.5 to 22.5, with no wrapping at 0.
// Halves go to the even hour, so 4.5 becomes 4 and then 2.5, while 5.5 becomes 6 and then 4.5.
FinderChartCentre finderChartCentre(double ra, double dec) {
  FinderChartCentre centre;
  // Whole hours with halves to the even hour, worked in 32-bit reals.
  centre.chartRa = static_cast<float>(std::nearbyint(ra)) - 1.5f;
  // trunc cuts towards zero in both hemispheres: 47 gives 40 and then 46.67, and -37 gives -30 and
  // then -35. A target within 10 degrees of the equator gets a centre of 0.
  const float tens = std::trunc(static_cast<float>(dec) / 10.0f) * 10.0f;
  centre.chartDec = tens + signOf(tens) * std::fabs(tens / 90.0f) * 15.0f;
  centre.fieldRa = static_cast<float>(ra);
  centre.fieldDec = static_cast<float>(dec);
  return centre;
}

void handOffFinderChart(ChartView& chart, ChartRequests& requests, double ra, double dec) {
  const FinderChartCentre centre = finderChartCentre(ra, dec);
  chart.chartRa = centre.chartRa;
  chart.chartDec = centre.chartDec;
  chart.fieldRa = centre.fieldRa;
  chart.fieldDec = centre.fieldDec;
  chart.fieldChosen = true;
  requests.scopeRedrawRequest = 1;
  requests.plotWithoutPrompt = 1;
}

bool askFinderChart(const SearchInputs& search, double ra, double dec, int selectedObjectKind) {
  Screen& screen = search.windows.screen;
  CatalogueDb& db = search.pages.catalogue;
  screen.printAt(kQuestionRow, kQuestionColumn, "Plot Finder chart?");
  std::string field(4, ' ');
  inputLine(screen, kTextInput, field, kQuestionRow, 35);
  const std::string answer = trimmed(field);
  if (isNo(answer)) {
    db.closeAllTables();
    throw RuntimeError(ErrorCode::kReplot, "finder chart declined: replot at the chart centre");
  }
  if (!isYes(answer)) return false;
  handOffFinderChart(search.chart, search.requests, ra, dec);
  db.closeAllTables();
  search.pages.selection.kind = selectedObjectKind;
  return true;
}

void askObjectFinder(const SearchInputs& search) {
  const DeepRecord& object = search.pages.catalogue.currentObject;
  askFinderChart(search, object.RA, object.DEC, 1);
}

void askStarFinder(const SearchInputs& search) {
  Screen& screen = search.windows.screen;
  CatalogueDb& db = search.pages.catalogue;
  PageSelection& selection = search.pages.selection;
  ChartRequests& requests = search.requests;
  WindowState& window = search.windows.window;
  screen.printAt(kQuestionRow, kQuestionColumn, "Plot Finder chart?");
  screen.setCursor(kQuestionRow, 34);
  std::string field(4, ' ');
  inputLine(screen, kTextInput, field, kQuestionRow, 34);
  const std::string answer = trimmed(field);

  if (isNo(answer)) {
    selection.pageJustShown = 0;
    requests.scopeRedrawRequest = 0;
    selection.kind = 0;
    requests.plotWithoutPrompt = 0;
    search.windows.saveUnder.restore(screen, kSaveUnderFiles[kPageSlot], window.frame.left, window.frame.top);
    // The search menu lies under the page: with its slot selected again the
    // Search button puts the chart back under it too.
    window.saveUnderSlot = kSearchMenuSlot;
    screen.mouseReset();
    screen.mouseShow();
    screen.setTextColour(14, 1);
    return;
  }
  if (isYes(answer)) {
    const StarsRecord& star = db.currentStar;
    handOffFinderChart(search.chart, requests, star.RA, star.DEC);
    selection.kind = 2;
    db.closeAllTables();
    // The pointer goes to the star on the chart about to be drawn, wherever
    // that pixel falls.
    const PixelPoint pixel =
        projectStereographic(star.RA, star.DEC, mainChartFrame(search.chart.chartRa, search.chart.chartDec));
    screen.mouseSetPosition(pixel.x, pixel.y);
  }
}

}  // namespace noctavel
