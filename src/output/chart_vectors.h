#pragma once
// The chart on paper: the display list the main chart and the telescope
// views recorded (chart/chart_display_list.h) drawn again with cairo as
// vectors at the page's resolution, black on white, one grey for the grid,
// figures and boundaries. Stars are filled discs sized continuously by
// magnitude from the brightest star of their area to its limit, deep-sky
// objects their symbols as paths, labels text. The on-screen furniture
// (buttons, legend bar, Exit box, side panel) is not part of the list and so
// never printed.

#include <cairo.h>

#include <string>
#include <vector>

#include "chart/chart_display_list.h"

namespace noctavel {

struct PageBox {
  double x = 0, y = 0, width = 0, height = 0;  // points
};

struct PagePoint {
  double x = 0, y = 0;
};

// Where the chart's parts go in a box: the main chart's frame (a box of the
// screen's 350 x 325 pixels, scaled) and each view's circle. A box taller
// than wide puts the main chart on top and the views side by side under it;
// a wider one puts the views in a column right of the chart. Without views
// drawn the main chart alone fills the box.
struct ChartPageLayout {
  PageBox mainChart;
  double mainScale = 1;  // points per screen pixel
  PagePoint viewCentre[2];
  double viewRadius[2] = {0, 0};  // points
  double captionHeight = 0;       // room under each view for its field and orientation
};

ChartPageLayout chartPageLayout(const ChartDisplayList& list, const PageBox& box);

// Where a recorded screen position of an area lands on the page.
PagePoint pagePointOf(const ChartPageLayout& layout, const ChartDisplayList& list, ChartArea area, ExactPixel at);

// The radius in points of a star of `magnitude` in an area whose stars run
// from `brightest` to `limit`, for a chart drawn `largest` points at most:
// continuous, a visible dot at the limit.
double starRadius(float magnitude, float brightest, float limit, double largest);

// Draws the chart in the layout's places.
void drawChartVectors(cairo_t* cr, const ChartDisplayList& list, const ChartPageLayout& layout);

// A legend of star sizes by magnitude and the deep-sky symbols, drawn from
// (x, y) across `width` points, on a second line 11 points lower where one
// is too short.
void drawChartLegend(cairo_t* cr, const ChartDisplayList& list, double x, double y, double width);

}  // namespace noctavel
