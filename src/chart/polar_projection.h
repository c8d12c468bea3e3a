#pragma once
// The polar mapping of the main chart near a pole. Distance from the pole is
// proportional to polar distance; pi/12 radians per hour with pi =
// 3.1415926.

#include "chart/projection_constants.h"

namespace noctavel {

// The main chart's polar frame. A chart at declination 0 or more is northern
// (mirrored left to right so that east stays left); the polar chart is only
// drawn beyond 75 degrees, so 0 itself never reaches it.
struct PolarChartFrame {
  float poleX = 0.0f;  // Px = 175 - r0 cos(theta0)
  float poleY = 0.0f;  // Py = 163 - r0 sin(theta0)
  bool northern = true;
};

PolarChartFrame makePolarChartFrame(double chartRa, double chartDec);

// The chart centre (chartRa, chartDec) lands on (175, 162).
PixelPoint projectPolarChart(double ra, double dec, const PolarChartFrame& frame);
PixelPoint projectPolarChart(double ra, double dec, double chartRa, double chartDec);

// Where the chart's pole is drawn: (350 - Px, 325 - Py) on a northern chart,
// (Px, 325 - Py) on a southern one.
ExactPixel polarChartPole(const PolarChartFrame& frame);

// The two telescope views.
enum class ScopePanel { Finder, MainScope };

}  // namespace noctavel
