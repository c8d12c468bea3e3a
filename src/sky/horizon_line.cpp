/*
 * Turns points of a site's local sky into J2000 places through j2000FromHorizontal: a ring along
 * the refracted horizon and the point overhead. It also names the four cardinal azimuths.
 */
#include "sky/horizon_line.h"

#include <cmath>

namespace noctavel {

std::vector<HorizonPoint> horizonPoints(const ObservingSite& site, double julianDayUt, double stepDegrees) {
  std::vector<HorizonPoint> points;
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(stepDegrees > 0)) return points;
  // A step of 90 gives 4 points, 0 to 270; 360 would repeat north.
  const int count = static_cast<int>(std::ceil(360.0 / stepDegrees));
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    const double azimuth = i * stepDegrees;
    points.push_back({j2000FromHorizontal({kRefractedHorizon, azimuth}, site, julianDayUt), azimuth});
  }
  return points;
}

EquatorialPosition zenithPosition(const ObservingSite& site, double julianDayUt) {
  return j2000FromHorizontal({90.0, 0.0}, site, julianDayUt);
}

const char* cardinalLetter(double azimuth) {
  static constexpr const char* kLetters[] = {"N", "E", "S", "W"};
  for (int i = 0; i < 4; ++i)
    if (std::fabs(azimuth - 90.0 * i) < 1e-9) return kLetters[i];
  return "";
}

}  // namespace noctavel
