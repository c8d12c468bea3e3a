#pragma once
// Altitude and azimuth of catalogue (J2000) positions for an observer, and
// the way back, for the horizon line and the zenith.

#include <functional>

#include "sky/observing_site.h"

namespace noctavel {

struct EquatorialPosition {
  double raHours = 0;     // 0 to 24
  double decDegrees = 0;  // -90 to 90
};

struct HorizontalPosition {
  double altitude = 0;  // degrees above the true horizon, without refraction
  double azimuth = 0;   // degrees from north through east
};

// Where something stands (J2000) at a Julian day; a fixed star gives the
// same place every time.
using PositionAt = std::function<EquatorialPosition(double julianDayUt)>;

// Sidereal time at the site's meridian, in hours.
double localSiderealHours(double julianDayUt, const ObservingSite& site);

// A J2000 position precessed to the equinox of a date.
EquatorialPosition positionOfDate(const EquatorialPosition& position, double julianDayUt);

// Hour angle of a J2000 position at the site's meridian, -12 to 12 hours.
double hourAngleHours(const EquatorialPosition& position, const ObservingSite& site, double julianDayUt);

// A J2000 position seen from the site at a moment: precessed to the date,
// then turned into the horizon frame.
HorizontalPosition horizontalFromJ2000(const EquatorialPosition& position, const ObservingSite& site,
                                        double julianDayUt);

// A position of the date's equinox (positionOfDate) turned into the horizon
// frame: for several moments of one night, precessed once.
HorizontalPosition horizontalOfDate(const EquatorialPosition& ofDate, const ObservingSite& site, double julianDayUt);

// The J2000 position that stands at a given altitude and azimuth.
EquatorialPosition j2000FromHorizontal(const HorizontalPosition& position, const ObservingSite& site,
                                        double julianDayUt);

// Standard refraction lifts an object at the horizon by 34': the true
// altitude of an object seen on the horizon.
inline constexpr double kRefractedHorizon = -34.0 / 60.0;

}  // namespace noctavel
