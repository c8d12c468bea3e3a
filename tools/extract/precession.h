#pragma once
// Precession of J2000 positions to another equinox (IAU 1976 angles), used to
// test positions against the constellation boundaries in the equinox they
// were drawn in (B1875), where every edge is an arc of constant right
// ascension or declination.

namespace noctavel::extract {

struct EquatorialDegrees {
  double ra;   // 0 up to 360
  double dec;
};

// Julian centuries from J2000 to the Besselian equinox 1875.0.
inline constexpr double kCenturiesToB1875 = (2405889.258550475 - 2451545.0) / 36525.0;

EquatorialDegrees precessFromJ2000(EquatorialDegrees position, double julianCenturies);

}  // namespace noctavel::extract
