/*
 * Maps sky positions to chart pixels and back. A frame holds the reference point's sine and
 * cosine, the scale and the origin, so that a projection only has to combine them with the terms
 * of one point. The forward overloads end in the same offset formula, which gives whole pixels
 * after two roundings or the exact position without any. The inverse undoes the exact form, so a
 * rounded pixel leads back only to a nearby position.
 */
#include "chart/stereographic_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/field_size_check.h"
#include "common/number_text.h"

namespace noctavel {

namespace {

// The two terms of the mapping before rounding: xi and yi relative to the
// origin.
ExactPixel offsetFromOrigin(const HourAngleTerms& ra, const DeclinationTerms& dec, const StereographicFrame& frame) {
  const float v = dec.sine;
  const float c = dec.cosine;
  const float sinU = ra.sine;
  const float cosU = ra.cosine;
  const float q = frame.sinRefDec;
  const float r = frame.cosRefDec;
  // The bracket is 1 + cos of the distance from the reference point: 2 at that point, falling
  // towards 0 on the opposite side of the sphere, where the offsets grow without limit. The
  // negative scale puts positive hour angles to the left and north up.
  const float z = frame.scale / (q * v + 1.0f + r * c * cosU);
  return {c * z * sinU, z * (v * r - cosU * q * c)};
}

}  // namespace

StereographicFrame makeStereographicFrame(double refRa, double refDec, float fieldDegrees, float widthPixels,
                                          float originX, float originY) {
  // Checked before anything else because the scale divides by the field.
  requireUsableField(fieldDegrees);
  StereographicFrame frame;
  frame.refRa = refRa;
  frame.refDec = static_cast<float>(refDec);
  const float refRadians = frame.refDec * geometry::kRadiansPerDegree;
  frame.sinRefDec = std::sin(refRadians);
  frame.cosRefDec = std::cos(refRadians);
  frame.scale = -2.0f * (widthPixels / fieldDegrees * geometry::kScaleTerm);
  frame.originX = originX;
  frame.originY = originY;
  return frame;
}

StereographicFrame mainChartFrame(double refRa, double refDec) {
  return makeStereographicFrame(refRa, refDec, 30.0f, 350.0f, 350.0f, 171.5f);
}

DeclinationTerms declinationTerms(double dec) {
  const float s = static_cast<float>(dec) * geometry::kRadiansPerDegree;
  return {std::sin(s), std::cos(s)};
}

PixelPoint projectStereographic(double ra, double dec, const StereographicFrame& frame) {
  return projectStereographic(ra, declinationTerms(dec), frame);
}

HourAngleTerms hourAngleTerms(double ra, const StereographicFrame& frame) {
  // The difference is taken in double and only then narrowed, which keeps small angles accurate.
  // It is not wrapped at 24 h: 1 h against a reference of 23 h gives -22 h, which sine and cosine
  // treat like 2 h.
  const float u = static_cast<float>((ra - frame.refRa) * geometry::kStereographicRadiansPerHour);
  return {std::sin(u), std::cos(u)};
}

PixelPoint projectStereographic(double ra, const DeclinationTerms& dec, const StereographicFrame& frame) {
  return projectStereographic(hourAngleTerms(ra, frame), dec, frame);
}

PixelPoint projectStereographic(const HourAngleTerms& ra, const DeclinationTerms& dec,
                                const StereographicFrame& frame) {
  const ExactPixel offset = offsetFromOrigin(ra, dec, frame);
  // Each term is rounded before the origin is added, and the sum again: with
  // the main chart's origin at y 171.5 the second rounding goes to even.
  const int xi = rnd(offset.x);
  // With the origin at 171.5, yi 0 gives 171.5 and yi 1 gives 172.5, both row 172, while yi 2
  // gives 173.5, row 174. Rounding only once would move points: an offset of 1.4 lands on row 172
  // here, but 172.9 would become 173.
  const int yi = rnd(offset.y);
  return {rnd(static_cast<float>(xi) + frame.originX), rnd(static_cast<float>(yi) * 1.0f + frame.originY)};
}

ExactPixel projectStereographicExact(double ra, double dec, const StereographicFrame& frame) {
  const ExactPixel offset = offsetFromOrigin(hourAngleTerms(ra, frame), declinationTerms(dec), frame);
  return {offset.x + frame.originX, offset.y + frame.originY};
}

PlanePoint stereographicPlaneInverse(double east, double north, double sinCentre, double cosCentre) {
  const double rho = std::hypot(east, north);
  // At the centre itself the formulas below would divide by zero, so its own declination is
  // returned with hour angle 0.
  if (rho == 0.0) return {0.0, std::asin(std::clamp(sinCentre, -1.0, 1.0)) / (std::numbers::pi / 180.0)};
  const double c = 2.0 * std::atan(rho / 2.0);
  const double sinC = std::sin(c), cosC = std::cos(c);
  // Rounding can push the sum slightly beyond 1, for which asin would return NaN.
  const double sinDec = std::clamp(cosC * sinCentre + north * sinC * cosCentre / rho, -1.0, 1.0);
  // atan2 keeps the quadrant, so points beyond a pole come out with hour angles of more than 6 h.
  return {std::atan2(east * sinC, rho * cosCentre * cosC - north * sinCentre * sinC),
          std::asin(sinDec) / (std::numbers::pi / 180.0)};
}

SkyPosition skyFromStereographic(double x, double y, const StereographicFrame& frame) {
  // The frame draws k * (east, north) of the textbook projection about the
  // reference point at -scale / 2 pixels a unit, k = 2 / (1 + cos c).
  const double unit = -static_cast<double>(frame.scale) / 2.0;
  // Both offsets change sign because x grows to the west and y to the south on the screen, while
  // the plane counts east and north as positive.
  const PlanePoint p =
      stereographicPlaneInverse(-(x - frame.originX) / unit, -(y - frame.originY) / unit, frame.sinRefDec, frame.cosRefDec);
  return {hoursIn0To24(frame.refRa + p.hourAngle / geometry::kStereographicRadiansPerHour), p.dec};
}

}  // namespace noctavel
