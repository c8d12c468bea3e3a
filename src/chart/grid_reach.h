#pragma once
// The stretch of each grid line that can reach the main chart's interior,
// worked out once a line so that the grid projects only the dots there. Each
// region holds the interior, a pixel further out for the rounding, and more
// than the gap between two dots beyond that: so a dot inside the chart has
// both its neighbours in the region, and a line enters or leaves the chart
// only between two of the region's dots.

#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"

namespace noctavel {

// The cap of sky round a stereographic frame's reference position. The frame
// draws a position |scale| * tan(theta / 2) pixels from its origin, theta
// the position's angle from the reference, so the cap reaches to the angle
// of the interior's farthest corner and a degree beyond it: far more than
// the 32-bit mapping can miss by and than the 0.15 degree between two dots.
struct ChartCap {
  double cosReach = 1.0;  // the cosine of its angular radius
  double sinRefDec = 0.0;
  double cosRefDec = 1.0;
};
ChartCap chartCap(const StereographicFrame& frame);

// The declinations (degrees) of a meridian inside the cap.
struct DeclinationSpan {
  double from = 0.0;
  double to = -1.0;
  bool empty() const { return from > to; }
  bool holds(double dec) const { return dec >= from && dec <= to; }
};
DeclinationSpan meridianInCap(const ChartCap& cap, const HourAngleTerms& meridian);

// How many hours of right ascension either side of the reference a parallel
// stays inside the cap: negative when it misses the cap, infinite when it
// lies wholly inside.
double parallelHoursInCap(const ChartCap& cap, const DeclinationTerms& parallel);

// The disc round the middle of the polar chart, 4 pixels beyond the
// interior's corners: the polar grid's dots are 1.4 pixels apart.
struct ChartDisc {
  double x = 0.0;
  double y = 0.0;
  double radius = 0.0;
};
ChartDisc chartDisc();

// The polar distances (pixels from the drawn pole) of one hour line, at
// angle radians, inside the disc.
struct DistanceSpan {
  double from = 0.0;
  double to = -1.0;
  bool holds(double distance) const { return distance >= from && distance <= to; }
};
DistanceSpan polarMeridianInDisc(const ChartDisc& disc, const PolarChartFrame& frame, double angle);

// The right ascensions (hours, 0 to 24) of one declination circle, distance
// pixels from the drawn pole, inside the disc: one arc, which may run across
// 0 hours.
struct HourArc {
  double middle = 0.0;
  double halfHours = -1.0;  // none
  bool holds(double ra) const;
};
HourArc polarCircleInDisc(const ChartDisc& disc, const PolarChartFrame& frame, double distance);

}  // namespace noctavel
