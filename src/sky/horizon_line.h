#pragma once
// The horizon and the zenith of a site at a moment, as J2000 positions that
// the chart projections place like any star.

#include <vector>

#include "sky/horizontal_coordinates.h"
#include "sky/observing_site.h"

namespace noctavel {

struct HorizonPoint {
  EquatorialPosition position;
  double azimuth = 0;  // degrees from north through east
};

// Points of the seen horizon (true altitude kRefractedHorizon) every
// `stepDegrees` of azimuth, starting at north.
std::vector<HorizonPoint> horizonPoints(const ObservingSite& site, double julianDayUt, double stepDegrees);

EquatorialPosition zenithPosition(const ObservingSite& site, double julianDayUt);

// "N", "E", "S" or "W" for the azimuths 0, 90, 180, 270; "" otherwise.
const char* cardinalLetter(double azimuth);

}  // namespace noctavel
