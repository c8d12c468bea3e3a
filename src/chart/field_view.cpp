#include "chart/field_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/field_size_check.h"
#include "chart/stereographic_projection.h"
#include "common/number_text.h"

namespace noctavel {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kRadiansPerHour = std::numbers::pi / 12.0;

// The polar main chart draws the direction of increasing polar distance at
// right ascension a as (-cos t, -sin t) on a northern chart and (cos t,
// -sin t) on a southern one (t = a * pi / 12, screen y down); north points
// the other way. East follows from keeping the sky's handedness.
void turnAsPolarChart(FieldView& view) {
  const double t = view.centreRa * kRadiansPerHour;
  view.northX = std::cos(t);
  view.northY = view.centreDec >= 0.0 ? std::sin(t) : -std::sin(t);
  // North up (0, -1) and east left (-1, 0): east is north turned a quarter
  // anticlockwise on the screen.
  view.eastX = view.northY;
  view.eastY = -view.northX;
}

}  // namespace

FieldView makeFieldView(ViewForm form, double centreRa, double centreDec, float fieldDegrees, PixelPoint centre) {
  requireUsableField(fieldDegrees);
  FieldView view;
  view.form = form;
  view.centreRa = centreRa;
  view.centreDec = std::clamp(centreDec, -90.0, 90.0);
  view.centre = centre;
  // One scale in both forms: half the field reaches the field circle's edge
  // (96 pixels; the circle's radius is 94.9).
  const double pixelsPerDegree = 0.96 * 200.0 / fieldDegrees;
  view.pixelsPerRadian = pixelsPerDegree / kRadiansPerDegree;
  view.sinCentreDec = std::sin(view.centreDec * kRadiansPerDegree);
  view.cosCentreDec = std::cos(view.centreDec * kRadiansPerDegree);
  if (form == ViewForm::Polar) turnAsPolarChart(view);
  return view;
}

PixelPoint viewCentreFor(ViewForm form, ScopePanel panel) {
  if (panel == ScopePanel::MainScope && form == ViewForm::Polar) return {500, 300};
  return {500, 100};
}

ExactPixel projectFieldViewExact(double ra, double dec, const FieldView& view) {
  const double d = dec * kRadiansPerDegree;
  const double h = (ra - view.centreRa) * kRadiansPerHour;
  const double sinD = std::sin(d), cosD = std::cos(d);
  const double cosH = std::cos(h);
  const double cosC = view.sinCentreDec * sinD + view.cosCentreDec * cosD * cosH;
  // The antipode has no image; keep it far outside every view.
  const double k = 2.0 / std::max(1.0 + cosC, 1e-9);
  const double east = k * cosD * std::sin(h);
  const double north = k * (view.cosCentreDec * sinD - view.sinCentreDec * cosD * cosH);
  const double s = view.pixelsPerRadian;
  return {static_cast<float>(view.centre.x + s * (east * view.eastX + north * view.northX)),
          static_cast<float>(view.centre.y + s * (east * view.eastY + north * view.northY))};
}

PixelPoint projectFieldView(double ra, double dec, const FieldView& view) {
  return fieldPixelOf(projectFieldViewExact(ra, dec, view));
}


SkyPosition skyFromFieldView(double x, double y, const FieldView& view) {
  const double dx = (x - view.centre.x) / view.pixelsPerRadian;
  const double dy = (y - view.centre.y) / view.pixelsPerRadian;
  // The north and east vectors are orthonormal: project onto them.
  const double east = dx * view.eastX + dy * view.eastY;
  const double north = dx * view.northX + dy * view.northY;
  const PlanePoint p = stereographicPlaneInverse(east, north, view.sinCentreDec, view.cosCentreDec);
  return {hoursIn0To24(view.centreRa + p.hourAngle / kRadiansPerHour), p.dec};
}

double viewRadiusPixels(const FieldView& view, double degrees) {
  return view.pixelsPerRadian * 2.0 * std::tan(degrees * kRadiansPerDegree / 2.0);
}

double viewRadiusDegrees(const FieldView& view, double pixels) {
  return 2.0 * std::atan(pixels / view.pixelsPerRadian / 2.0) / kRadiansPerDegree;
}

RaRange raRangeAround(const FieldView& view, double degrees) {
  double start = hoursIn0To24(view.centreRa);
  // A whole circle ends a hair before its start, so that the walk's wrap
  // (which subtracts 24 hours, not exactly) never comes back to the first
  // record; records of the same right ascension were all read from the start.
  if (std::fabs(view.centreDec) + degrees >= 90.0 || degrees >= 90.0) return {start, start + 24.0 - 1e-12};
  // The widest right-ascension reach of a cap of radius r around declination
  // d: sin(half width) = sin r / cos d.
  const double halfWidth =
      std::asin(std::min(1.0, std::sin(degrees * kRadiansPerDegree) / view.cosCentreDec)) / kRadiansPerHour;
  start -= halfWidth;
  if (start < 0.0) start += 24.0;
  return {start, start + 2.0 * halfWidth};
}

}  // namespace noctavel
