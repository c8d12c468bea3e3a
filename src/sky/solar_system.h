#pragma once
// The Sun, the Moon and the planets Mercury to Neptune for a moment and a
// site: where they stand among the stars, how bright and large they look.

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "sky/horizontal_coordinates.h"
#include "sky/observing_site.h"

namespace noctavel {

enum class SolarSystemBody { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };

inline constexpr std::array<SolarSystemBody, 9> kSolarSystemBodies = {
    SolarSystemBody::Sun,     SolarSystemBody::Moon,    SolarSystemBody::Mercury,
    SolarSystemBody::Venus,   SolarSystemBody::Mars,    SolarSystemBody::Jupiter,
    SolarSystemBody::Saturn,  SolarSystemBody::Uranus,  SolarSystemBody::Neptune};

std::string_view bodyName(SolarSystemBody body);

// The body a typed name means (any letter case, blanks around it allowed).
std::optional<SolarSystemBody> bodyByName(std::string_view text);

struct BodyState {
  SolarSystemBody body = SolarSystemBody::Sun;
  EquatorialPosition geocentric;   // J2000 frame, seen from the Earth's centre
  EquatorialPosition topocentric;  // J2000 frame, seen from the site
  double magnitude = 0;
  double illuminatedFraction = 1;  // 0 new to 1 full
  double phaseAngle = 0;           // degrees, Sun-body-Earth
  double diameterArcsec = 0;
  double distanceAu = 0;           // from the Earth's centre
};

BodyState bodyState(SolarSystemBody body, double julianDayUt, const ObservingSite& site);

// The Earth's heliocentric place (ecliptic and equinox J2000), worked out
// once for the planets of one moment.
struct EarthPlace {
  double x = 0, y = 0, z = 0;  // AU
  double sunDistanceAu = 1;
};
EarthPlace earthPlace(double julianDayUt);

// A planet as the charts draw it: everything but its magnitude (not a
// number here) as bodyState gives it.
BodyState planetStateForDrawing(SolarSystemBody planet, double julianDayUt, const ObservingSite& site,
                                const EarthPlace& earth);

// A place seen from the site instead of the Earth's centre (the parallax,
// nearly a degree for the Moon).
EquatorialPosition topocentricPosition(const EquatorialPosition& geocentric, double distanceAu,
                                       const ObservingSite& site, double julianDayUt);

// Where the body stands, seen from the site, at any moment between two Julian
// days: for scans of a night, at a fraction of the cost of bodyState.
PositionAt bodyPath(SolarSystemBody body, const ObservingSite& site, double fromJd, double toJd);

inline constexpr double kKilometresPerAu = 149597870.7;

}  // namespace noctavel
