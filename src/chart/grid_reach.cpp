#include "chart/grid_reach.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_grid.h"

namespace noctavel {

ChartCap chartCap(const StereographicFrame& frame) {
  using I = ChartInterior;
  constexpr double kMarginRadians = M_PI / 180.0;
  const double across = std::max(std::fabs(I::kLeft - frame.originX), std::fabs(I::kRight - frame.originX)) + 1.0;
  const double down = std::max(std::fabs(I::kTop - frame.originY), std::fabs(I::kBottom - frame.originY)) + 1.0;
  const double reach = 2.0 * std::atan(std::hypot(across, down) / std::fabs(frame.scale)) + kMarginRadians;
  return {std::cos(reach), frame.sinRefDec, frame.cosRefDec};
}

DeclinationSpan meridianInCap(const ChartCap& cap, const HourAngleTerms& meridian) {
  // Along the meridian the cosine of the angle from the reference is
  // sinRefDec sin(dec) + cosRefDec cos(u) cos(dec) = a cos(dec - middle).
  const double along = cap.cosRefDec * meridian.cosine;
  const double a = std::hypot(cap.sinRefDec, along);
  if (a < cap.cosReach) return {};
  const double middle = std::atan2(cap.sinRefDec, along);
  // dec - middle lies within +-270 degrees and the cap is under 45 degrees
  // in radius, so only the span round 0 counts, never one round +-360.
  const double half = std::acos(cap.cosReach / a);
  return {(middle - half) * 180.0 / M_PI, (middle + half) * 180.0 / M_PI};
}

double parallelHoursInCap(const ChartCap& cap, const DeclinationTerms& parallel) {
  // Inside where sinRefDec sin(dec) + cosRefDec cos(dec) cos(u) >= cosReach.
  const double across = cap.cosRefDec * parallel.cosine;
  const double needed = cap.cosReach - cap.sinRefDec * parallel.sine;
  if (needed > across) return -1.0;
  if (needed <= -across) return INFINITY;
  return std::acos(needed / across) / geometry::kStereographicRadiansPerHour;
}

ChartDisc chartDisc() {
  using I = ChartInterior;
  constexpr double kMarginPixels = 4.0;
  const double halfWidth = (I::kRight - I::kLeft) / 2.0 + 1.0;
  const double halfHeight = (I::kBottom - I::kTop) / 2.0 + 1.0;
  return {(I::kLeft + I::kRight) / 2.0, (I::kTop + I::kBottom) / 2.0,
          std::hypot(halfWidth, halfHeight) + kMarginPixels};
}

// A polar frame draws a position at pole + distance * direction, direction
// = (across, -sin(angle)) with across = -cos(angle) on a northern chart and
// cos(angle) on a southern one.
DistanceSpan polarMeridianInDisc(const ChartDisc& disc, const PolarChartFrame& frame, double angle) {
  // The roots of |pole + distance * direction - middle|^2 = radius^2.
  const ExactPixel pole = polarChartPole(frame);
  const double dx = pole.x - disc.x;
  const double dy = pole.y - disc.y;
  const double across = frame.northern ? -std::cos(angle) : std::cos(angle);
  const double b = dx * across - dy * std::sin(angle);
  const double discriminant = b * b - (dx * dx + dy * dy - disc.radius * disc.radius);
  if (discriminant < 0) return {};
  const double root = std::sqrt(discriminant);
  return {-b - root, -b + root};
}

bool HourArc::holds(double ra) const {
  const double off = std::fabs(ra - middle);
  return std::min(off, 24.0 - off) <= halfHours;
}

HourArc polarCircleInDisc(const ChartDisc& disc, const PolarChartFrame& frame, double distance) {
  // A point of the circle lies inside when (pole - middle) . direction is at
  // most limit; the left side is a cos(angle - toward), so the arc is
  // centred on the angle opposite toward.
  const ExactPixel pole = polarChartPole(frame);
  const double dx = pole.x - disc.x;
  const double dy = pole.y - disc.y;
  const double a = std::hypot(dx, dy);
  const double toward = std::atan2(-dy, frame.northern ? -dx : dx);
  const double limit = (disc.radius * disc.radius - a * a - distance * distance) / (2.0 * distance);
  if (limit >= a) return {0.0, 24.0};
  if (limit < -a) return {};
  return {hoursIn0To24((toward + M_PI) * 12.0 / M_PI), (M_PI - std::acos(limit / a)) * 12.0 / M_PI};
}

}  // namespace noctavel
