#include "chart/main_chart_middle.h"

#include <cmath>

#include "chart/stereographic_projection.h"

namespace noctavel {

namespace {

double hoursIn0To24(double hours) {
  const double h = std::fmod(hours, 24.0);
  return h < 0 ? h + 24.0 : h;
}

// The inverse of the main chart's stereographic mapping for a pixel on the
// reference point's row, dx pixels east (left) of it.
SkyPoint stereographicEastOfReference(double chartRa, double chartDec, double dx) {
  const StereographicFrame frame = mainChartFrame(chartRa, chartDec);
  const double pixelsPerUnit = -frame.scale / 2.0;  // the scale term a = W / F * 55
  const double rho = dx / pixelsPerUnit;             // plane distance, on the reference row
  const double c = 2.0 * std::atan(rho / 2.0);       // angular distance from the reference
  const double dec0 = chartDec * M_PI / 180.0;
  const double dec = std::asin(std::cos(c) * std::sin(dec0));
  const double hourAngle = std::atan2(rho * std::sin(c), rho * std::cos(dec0) * std::cos(c));
  const double hours = hourAngle / geometry::kStereographicRadiansPerHour;
  return {static_cast<float>(hoursIn0To24(chartRa + hours)), static_cast<float>(dec * 180.0 / M_PI)};
}

}  // namespace

SkyPoint mainChartMiddle(double chartRa, double chartDec) {
  if (std::fabs(chartDec) <= 75) return stereographicEastOfReference(chartRa, chartDec, 175.0);
  if (std::fabs(chartDec) <= 90) return {static_cast<float>(hoursIn0To24(chartRa)), static_cast<float>(chartDec)};
  // A centre past the pole (a finder chart at 93.33 degrees) is the point
  // that far from the pole on the opposite meridian.
  const double dec = std::copysign(180.0 - std::fabs(chartDec), chartDec);
  return {static_cast<float>(hoursIn0To24(chartRa + 12)), static_cast<float>(dec)};
}

}  // namespace noctavel
