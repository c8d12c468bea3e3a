/*
 * Maps sky positions to polar chart pixels, turning polar distance into a radius and right
 * ascension into an angle. The frame holds the pole's offset before mirroring and flipping, so
 * projection and polarChartPole must apply the same two steps.
 */
#include "chart/polar_projection.h"

#include <cmath>

#include "common/number_text.h"

namespace noctavel {

namespace {

float polarAngle(double ra) { return static_cast<float>(ra) * geometry::kPi / 12.0f; }

// The absolute value measures from the nearer pole, so declinations 80 and -80 both give 107
// pixels.
float chartPolarDistance(double dec) {
  return (90.0f - std::fabs(static_cast<float>(dec))) * geometry::kPolarChartPixelsPerDegree;
}

}  // namespace

PolarChartFrame makePolarChartFrame(double chartRa, double chartDec) {
  const float r0 = chartPolarDistance(chartDec);
  const float theta0 = polarAngle(chartRa);
  return {175.0f - r0 * std::cos(theta0), 163.0f - r0 * std::sin(theta0), chartDec >= 0.0};
}

PixelPoint projectPolarChart(double ra, double dec, const PolarChartFrame& frame) {
  const float r = chartPolarDistance(dec);
  const float theta = polarAngle(ra);
  const float across = frame.poleX + r * std::cos(theta);
  const float x = frame.northern ? 350.0f - across : across;
  // At the chart centre the sine terms cancel, leaving 325 - 163 = 162.
  const float y = 325.0f - (frame.poleY + r * std::sin(theta));
  return {rnd(x), rnd(y)};
}

PixelPoint projectPolarChart(double ra, double dec, double chartRa, double chartDec) {
  return projectPolarChart(ra, dec, makePolarChartFrame(chartRa, chartDec));
}

ExactPixel polarChartPole(const PolarChartFrame& frame) {
  return {frame.northern ? 350.0f - frame.poleX : frame.poleX, 325.0f - frame.poleY};
}

}  // namespace noctavel
