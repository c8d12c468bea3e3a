#pragma once
// An independent reckoning of where a telescope view should draw a star:
// unit vectors on the sphere, a stereographic projection about the field
// centre onto its tangent plane, and the directions of north and east that
// the polar main chart shows at a position.

#include <array>
#include <cmath>
#include <numbers>

#include "chart/polar_projection.h"

namespace noctavel::testing {

using Vec = std::array<double, 3>;

inline constexpr double kRadPerDeg = std::numbers::pi / 180.0;

inline Vec unitVector(double raHours, double decDegrees) {
  const double a = raHours * 15.0 * kRadPerDeg, d = decDegrees * kRadPerDeg;
  return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}
inline double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

inline double separationDegrees(double ra1, double dec1, double ra2, double dec2) {
  return std::acos(std::clamp(dot(unitVector(ra1, dec1), unitVector(ra2, dec2)), -1.0, 1.0)) / kRadPerDeg;
}

// Offsets east and north of the centre on the tangent plane of a
// stereographic projection about the centre (radians at the centre).
struct PlaneOffset {
  double east, north;
};
inline PlaneOffset stereographicOffset(double ra0, double dec0, double ra, double dec) {
  const Vec c = unitVector(ra0, dec0), v = unitVector(ra, dec);
  const double a0 = ra0 * 15.0 * kRadPerDeg, d0 = dec0 * kRadPerDeg;
  const Vec east = {-std::sin(a0), std::cos(a0), 0.0};
  const Vec north = {-std::sin(d0) * std::cos(a0), -std::sin(d0) * std::sin(a0), std::cos(d0)};
  const double k = 2.0 / (1.0 + dot(v, c));
  return {k * dot(v, east), k * dot(v, north)};
}

// A point `degrees` from the centre at position angle `angle` (degrees from
// north through east).
inline std::array<double, 2> offsetPoint(double ra0, double dec0, double degrees, double angle) {
  const double d0 = dec0 * kRadPerDeg, r = degrees * kRadPerDeg, a = angle * kRadPerDeg;
  const double sinDec = std::sin(d0) * std::cos(r) + std::cos(d0) * std::sin(r) * std::cos(a);
  const double h = std::atan2(std::sin(a) * std::sin(r) * std::cos(d0), std::cos(r) - std::sin(d0) * sinDec);
  return {ra0 + h / (15.0 * kRadPerDeg), std::asin(sinDec) / kRadPerDeg};
}

// Screen directions (unit vectors, y down) of north and east at a position.
struct ScreenAxes {
  double northX = 0.0, northY = -1.0;
  double eastX = -1.0, eastY = 0.0;
};

// On the polar main chart around (ra, dec), measured from its own pole
// terms by small unrounded steps north and east.
inline ScreenAxes polarChartAxes(double ra, double dec) {
  const PolarChartFrame chart = makePolarChartFrame(ra, dec);
  const ExactPixel pole = polarChartPole(chart);
  auto at = [&](double r, double d) {
    const double t = r * std::numbers::pi / 12.0, distance = 90.0 - std::fabs(d);
    const double across = distance * std::cos(t);
    return std::array<double, 2>{pole.x + (chart.northern ? -across : across), pole.y - distance * std::sin(t)};
  };
  const auto here = at(ra, dec), north = at(ra, dec + 0.01), east = at(ra + 0.001, dec);
  ScreenAxes axes;
  const double nx = north[0] - here[0], ny = north[1] - here[1], ex = east[0] - here[0], ey = east[1] - here[1];
  axes.northX = nx / std::hypot(nx, ny);
  axes.northY = ny / std::hypot(nx, ny);
  axes.eastX = ex / std::hypot(ex, ey);
  axes.eastY = ey / std::hypot(ex, ey);
  return axes;
}

}  // namespace noctavel::testing
