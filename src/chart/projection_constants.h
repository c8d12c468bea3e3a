#pragma once
// Constants and small types shared by every chart mapping. The arithmetic is
// in 32-bit reals throughout; the stored constants are kept exactly as the
// charts were calibrated with, including the stereographic hour angle, which
// is slightly more than pi/12.

#include <cmath>

namespace noctavel {

namespace geometry {
inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kStereographicRadiansPerHour = 0.261845f;
inline constexpr float kPi = 3.1415926f;  // the polar mappings use pi/12 per hour
inline constexpr float kScaleTerm = 55.0f;  // scale 0.96 * W / F pixels per degree
inline constexpr float kPolarChartPixelsPerDegree = 10.7f;
}  // namespace geometry

// A screen pixel, after rounding (rnd, halves to even).
struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A projected position before its rounding to a pixel.
struct ExactPixel {
  float x = 0.0f;
  float y = 0.0f;
};

// A sky position in 32-bit reals: right ascension in hours, declination in
// degrees.
struct SkyPoint {
  float ra = 0.0f;
  float dec = 0.0f;
};

// A sky position in 64-bit reals.
struct SkyPosition {
  double ra = 0;   // hours
  double dec = 0;  // degrees
};

// A right ascension brought into 0..24 hours.
inline double hoursIn0To24(double hours) {
  const double h = std::fmod(hours, 24.0);
  return h < 0 ? h + 24.0 : h;
}

}  // namespace noctavel
