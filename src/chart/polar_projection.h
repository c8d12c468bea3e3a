#pragma once
// The polar mappings: the main chart near a pole and the telescope panels in
// polar form. Distance from the pole is proportional to polar distance; both
// use pi/12 radians per hour with pi = 3.1415926.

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

enum class ScopePanel { Finder, MainScope };

// A telescope panel's polar frame: the pole terms for the field centre and
// the field, 200 / F pixels per degree of polar distance. The finder's pole
// terms are kept in ChartView (finderPoleX, finderPoleY) for panning; such a
// frame is rebuilt by filling these fields directly.
struct PolarFieldFrame {
  float poleX = 0.0f;  // Px = 500 - r0 cos(theta0)
  float poleY = 0.0f;  // Py = 100 - r0 sin(theta0)
  float fieldDegrees = 1.0f;
  ScopePanel panel = ScopePanel::Finder;
};

// Throws RuntimeError for an unusable field (see field_size_check.h).
PolarFieldFrame makePolarFieldFrame(double fieldRa, double fieldDec, float fieldDegrees, ScopePanel panel);

// The field centre lands on (500, 100) for the finder and (500, 300) for the
// main scope; both hemispheres share the formula.
PixelPoint projectPolarField(double ra, double dec, const PolarFieldFrame& frame);

}  // namespace noctavel
