#pragma once
// The hand-off of a found object or star to the chart: the main chart is set
// to a fixed page of the sky that holds the target and the telescope views
// are centred on the target; the chart-centre step then draws it all.

#include "catalogue/catalogue_db.h"
#include "chart/chart_view.h"
#include "search/search_session.h"

namespace noctavel {

// Where the finder chart of a target (ra hours, dec degrees) is drawn.
struct FinderChartCentre {
  double chartRa = 0;   // whole hours minus 1.5: the target lies 1 to 2 hours east of the western edge
  float chartDec = 0;   // the declination cut to tens, stretched by a sixth towards the poles
  double fieldRa = 0;   // the target, as 32-bit reals
  float fieldDec = 0;
};
FinderChartCentre finderChartCentre(double ra, double dec);

// Sets the chart and telescope-view centres for the target and asks for a
// redraw without a prompt (plotWithoutPrompt and scopeRedrawRequest 1).
void handOffFinderChart(ChartView& chart, ChartRequests& requests, double ra, double dec);

// "Plot Finder chart?" below a window page. Y: the hand-off of the target
// (ra hours, dec degrees), all tables closed, selectedObjectKind set, true.
// N: all tables closed and the replot signal raised (RuntimeError kReplot).
// Any other answer changes nothing and gives false.
bool askFinderChart(const SearchInputs& search, double ra, double dec, int selectedObjectKind);

// "Plot Finder chart?" below the object window page of the object lookup,
// whose Deep cursor is still open. Y: the hand-off of currentObject. N: all
// tables closed and the replot signal raised (RuntimeError kReplot). Any
// other answer changes nothing.
void askObjectFinder(const SearchInputs& search);

// "Plot Finder chart?" below the star window page of the star lookup. Y: the
// hand-off of currentStar, with the pointer moved to the star's pixel on the
// new main chart. N: the page is taken away and no chart is drawn. Any other
// answer changes nothing (the chart is redrawn at its centre, as
// plotWithoutPrompt is already 1).
void askStarFinder(const SearchInputs& search);

}  // namespace noctavel
