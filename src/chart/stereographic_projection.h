#pragma once
// The stereographic mapping of the main chart.
// East is to the left and north up: the frame's scale term is negative.

#include "chart/projection_constants.h"

namespace noctavel {

// One drawing surface's projection, built once per chart or panel.
struct StereographicFrame {
  double refRa = 0.0;      // hours: lands on the origin
  float refDec = 0.0f;     // degrees
  float sinRefDec = 0.0f;  // Q
  float cosRefDec = 1.0f;  // R
  float scale = 0.0f;      // P = -2 * W / F * 55
  float originX = 0.0f;
  float originY = 0.0f;
};

// A frame with reference (refRa, refDec), field F degrees across W pixels,
// reference point drawn at (originX, originY). Throws RuntimeError for a
// field that is zero, negative or not a number.
StereographicFrame makeStereographicFrame(double refRa, double refDec, float fieldDegrees, float widthPixels,
                                          float originX, float originY);

// The main chart: 30 degrees across 350 pixels, the reference point in the
// middle of the right-hand border at (350, 171.5).
StereographicFrame mainChartFrame(double refRa, double refDec);

// The pixel of (ra hours, dec degrees); a position on the far side of the
// sphere lands far off the screen (rnd holds it at +-1e9), never fails.
PixelPoint projectStereographic(double ra, double dec, const StereographicFrame& frame);

// The sine and cosine of a declination, worked out once for the many points
// of one parallel (the grid's declination lines).
struct DeclinationTerms {
  float sine = 0.0f;
  float cosine = 1.0f;
};
DeclinationTerms declinationTerms(double dec);
PixelPoint projectStereographic(double ra, const DeclinationTerms& dec, const StereographicFrame& frame);

// The sine and cosine of a right ascension's angle from the frame's
// reference, worked out once for the many points of one meridian.
struct HourAngleTerms {
  float sine = 0.0f;
  float cosine = 1.0f;
};
HourAngleTerms hourAngleTerms(double ra, const StereographicFrame& frame);
PixelPoint projectStereographic(const HourAngleTerms& ra, const DeclinationTerms& dec, const StereographicFrame& frame);

// The same position before any rounding.
ExactPixel projectStereographicExact(double ra, double dec, const StereographicFrame& frame);

// The textbook inverse of a stereographic projection about a centre of
// declination sine and cosine (sinCentre, cosCentre): the point (east,
// north) of its plane (in units of twice the tangent of half the distance)
// lies at this hour angle from the centre (radians, east positive) and
// declination (degrees).
struct PlanePoint {
  double hourAngle = 0.0;
  double dec = 0.0;
};
PlanePoint stereographicPlaneInverse(double east, double north, double sinCentre, double cosCentre);

// The inverse of projectStereographicExact: the sky position drawn at the
// unrounded pixel (x, y), right ascension in 0..24 hours.
SkyPosition skyFromStereographic(double x, double y, const StereographicFrame& frame);

}  // namespace noctavel
