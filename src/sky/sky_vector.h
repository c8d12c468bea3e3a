#pragma once
// Directions on the sky as unit vectors of the equatorial frame, for the
// great-circle arithmetic of the ephemeris and the chart overlays.

#include <algorithm>
#include <cmath>

#include "sky/horizontal_coordinates.h"

namespace noctavel {

struct SkyVector {
  double x = 0, y = 0, z = 0;
};

inline constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

inline SkyVector unitVectorOf(const EquatorialPosition& p) {
  const double ra = p.raHours * 15 * kRadiansPerDegree, dec = p.decDegrees * kRadiansPerDegree;
  return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// The direction of any (not zero) vector.
inline EquatorialPosition positionOfVector(const SkyVector& v) {
  double ra = std::atan2(v.y, v.x) / kRadiansPerDegree / 15;
  if (ra < 0) ra += 24;
  return {ra, std::atan2(v.z, std::hypot(v.x, v.y)) / kRadiansPerDegree};
}

inline SkyVector scaled(const SkyVector& v, double factor) { return {v.x * factor, v.y * factor, v.z * factor}; }

inline double dot(const SkyVector& a, const SkyVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double length(const SkyVector& v) { return std::sqrt(dot(v, v)); }

// A vector of the ecliptic and equinox J2000 in the J2000 equatorial frame.
inline SkyVector equatorialVectorOfEcliptic(const SkyVector& v) {
  constexpr double kObliquityJ2000 = 23.4392911 * kRadiansPerDegree;
  const double c = std::cos(kObliquityJ2000), s = std::sin(kObliquityJ2000);
  return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

// The direction of a vector of the ecliptic and equinox J2000.
inline EquatorialPosition equatorialOfEcliptic(const SkyVector& v) { return positionOfVector(equatorialVectorOfEcliptic(v)); }

// Radians between two unit vectors.
inline double angleBetween(const SkyVector& a, const SkyVector& b) {
  return std::acos(std::clamp(dot(a, b), -1.0, 1.0));
}

// Degrees of arc between two positions.
inline double degreesBetween(const EquatorialPosition& a, const EquatorialPosition& b) {
  return angleBetween(unitVectorOf(a), unitVectorOf(b)) / kRadiansPerDegree;
}

}  // namespace noctavel
