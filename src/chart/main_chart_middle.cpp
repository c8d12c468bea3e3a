#include "chart/main_chart_middle.h"

#include <cmath>

#include "chart/stereographic_projection.h"

namespace noctavel {

SkyPoint mainChartMiddle(double chartRa, double chartDec) {
  if (std::fabs(chartDec) <= 75) {
    // Half way across, on the reference point's row.
    const StereographicFrame frame = mainChartFrame(chartRa, chartDec);
    const SkyPosition p = skyFromStereographic(frame.originX - 175.0, frame.originY, frame);
    return {static_cast<float>(p.ra), static_cast<float>(p.dec)};
  }
  if (std::fabs(chartDec) <= 90) return {static_cast<float>(hoursIn0To24(chartRa)), static_cast<float>(chartDec)};
  // A centre past the pole (a finder chart at 93.33 degrees) is the point
  // that far from the pole on the opposite meridian.
  const double dec = std::copysign(180.0 - std::fabs(chartDec), chartDec);
  return {static_cast<float>(hoursIn0To24(chartRa + 12)), static_cast<float>(dec)};
}

}  // namespace noctavel
