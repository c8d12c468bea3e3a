#pragma once
// A telescope view's mapping: a stereographic projection about the view's
// own centre, so that the field centre lands exactly on the view's centre
// pixel and every star keeps its true place around it, in both hemispheres
// and up to the poles. The stereographic form shows north up and east left;
// the polar form shows the same field turned as the polar main chart turns
// it at the field centre's right ascension, so that the view matches the
// chart it was clicked on. Mirroring for the telescope comes afterwards
// (orientFieldPoint) and is about the same centre.

#include <optional>

#include "chart/polar_projection.h"
#include "chart/projection_constants.h"
#include "common/number_text.h"

namespace noctavel {

enum class ViewForm { Stereographic, Polar };

struct FieldView {
  ViewForm form = ViewForm::Stereographic;
  double centreRa = 0.0;   // hours
  double centreDec = 0.0;  // degrees
  PixelPoint centre{500, 100};  // panel pixel the field centre is drawn at
  double pixelsPerRadian = 0.0;  // at the centre
  // Unit vectors, in screen pixels, of the directions north and east at the
  // field centre: (0, -1) and (-1, 0) in the stereographic form.
  double northX = 0.0, northY = -1.0;
  double eastX = -1.0, eastY = 0.0;
  double sinCentreDec = 0.0, cosCentreDec = 1.0;
};

// A view of `fieldDegrees` across centred on (centreRa, centreDec), drawn
// around `centre`. Scale: 0.96 * 200 / F pixels per degree in both forms,
// so that the set field fills the field circle. Throws RuntimeError for an
// unusable field (see field_size_check.h).
FieldView makeFieldView(ViewForm form, double centreRa, double centreDec, float fieldDegrees, PixelPoint centre);

// The finder's view centre (500, 100); the main scope's is (500, 100) of its
// own frame in the stereographic form (drawn 200 pixels lower) and (500, 300)
// in the polar form.
PixelPoint viewCentreFor(ViewForm form, ScopePanel panel);

// Where (ra, dec) lies in the view before mirroring, unrounded and rounded.
// The far side of the sphere (the antipode of the centre) lands far away.
ExactPixel projectFieldViewExact(double ra, double dec, const FieldView& view);
PixelPoint projectFieldView(double ra, double dec, const FieldView& view);
// The pixel of an unrounded place: projectFieldView is fieldPixelOf(projectFieldViewExact).
inline PixelPoint fieldPixelOf(ExactPixel p) { return {rnd(static_cast<double>(p.x)), rnd(static_cast<double>(p.y))}; }

// The sky position drawn at view pixel (x, y) before mirroring: right
// ascension in 0..24 hours, declination in degrees.
SkyPosition skyFromFieldView(double x, double y, const FieldView& view);

// Pixels from the centre to a point `degrees` away from it, and the reverse.
double viewRadiusPixels(const FieldView& view, double degrees);
double viewRadiusDegrees(const FieldView& view, double pixels);

// The right-ascension slice that holds every point within `degrees` of the
// view's centre: start in 0..24 hours, end possibly above 24. A cap holding
// a pole holds every right ascension: the slice is then the whole circle.
struct RaRange {
  double startRa = 0.0;
  double endRa = 0.0;
};
RaRange raRangeAround(const FieldView& view, double degrees);

}  // namespace noctavel
