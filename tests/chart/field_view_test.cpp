// The telescope views' mapping, against an independent vector computation of
// a stereographic projection about the field centre, and against the polar
// main chart for the turn of the polar form.

#include "chart/field_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "support/sky_vectors.h"

namespace noctavel {
namespace {

using testing::dot;
using testing::offsetPoint;
using testing::stereographicOffset;
using testing::unitVector;

constexpr double kDeg = testing::kRadPerDeg;

// Right ascension in hours, declination in degrees.
struct Centre {
  double ra, dec;
};
// Both hemispheres, the poles themselves, and a centre just below 24 hours whose field runs across
// 0 hours.
constexpr Centre kCentres[] = {{5.5, 0.0},    {13.4, 40.0},  {20.0, -40.0},  {1.0, 60.0},   {11.0, -60.0},
                               {18.2, 70.0},  {3.0, -70.0},  {7.7, 80.0},    {11.0, -80.0}, {1.1, 89.1},
                               {14.0, -89.5}, {0.0, 90.0},   {6.0, -90.0},   {23.99, 89.99}};
constexpr float kFields[] = {0.1f, 0.5f, 5.0f, 30.0f, 60.0f};

TEST(FieldView, TheCentreLandsOnTheViewCentre) {
  for (ViewForm form : {ViewForm::Stereographic, ViewForm::Polar}) {
    for (const Centre& c : kCentres) {
      for (float f : kFields) {
        for (PixelPoint centre : {PixelPoint{500, 100}, PixelPoint{500, 300}}) {
          const FieldView view = makeFieldView(form, c.ra, c.dec, f, centre);
          const ExactPixel p = projectFieldViewExact(c.ra, c.dec, view);
          EXPECT_NEAR(p.x, centre.x, 1e-3) << c.ra << " " << c.dec << " field " << f;
          EXPECT_NEAR(p.y, centre.y, 1e-3) << c.ra << " " << c.dec << " field " << f;
        }
      }
    }
  }
}

// Every point of the field where the projection about the centre puts it:
// north up and east left at 0.96 * 200 / F pixels per degree.
TEST(FieldView, StereographicFormIsNorthUpEastLeftAboutTheCentre) {
  for (const Centre& c : kCentres) {
    for (float f : kFields) {
      const FieldView view = makeFieldView(ViewForm::Stereographic, c.ra, c.dec, f, {500, 100});
      // The plane offsets are in radians, so pixels per degree are divided by radians per degree.
      // A 5-degree field has 38.4 pixels per degree, or about 2200 per radian.
      const double scale = 0.96 * 200.0 / f / kDeg;
      for (double angle = 0.0; angle < 360.0; angle += 45.0) {
        // Fractions of the field width, measured from the centre: 0.48 of any field lies about 92
        // pixels out.
        for (double reach : {0.1, 0.3, 0.48}) {
          const auto star = offsetPoint(c.ra, c.dec, reach * f, angle);
          const testing::PlaneOffset plane = stereographicOffset(c.ra, c.dec, star[0], star[1]);
          const ExactPixel p = projectFieldViewExact(star[0], star[1], view);
          // Both offsets are subtracted: east is to the left, and y grows downwards while north is
          // up.
          EXPECT_NEAR(p.x, 500.0 - scale * plane.east, 0.01) << c.ra << " " << c.dec << " F " << f << " pa " << angle;
          EXPECT_NEAR(p.y, 100.0 - scale * plane.north, 0.01) << c.ra << " " << c.dec << " F " << f << " pa " << angle;
        }
      }
    }
  }
}

// The polar form turns the same picture so that north and east point as on
// the polar main chart at the field centre, in both hemispheres.
TEST(FieldView, PolarFormIsTurnedAsThePolarMainChart) {
  for (const Centre& c : kCentres) {
    if (std::fabs(c.dec) < 75.0 || std::fabs(c.dec) > 89.9) continue;
    const testing::ScreenAxes axes = testing::polarChartAxes(c.ra, c.dec);
    for (float f : kFields) {
      const FieldView view = makeFieldView(ViewForm::Polar, c.ra, c.dec, f, {500, 100});
      const double scale = 0.96 * 200.0 / f / kDeg;  // as the stereographic form
      for (double angle = 0.0; angle < 360.0; angle += 30.0) {
        const auto star = offsetPoint(c.ra, c.dec, 0.45 * f, angle);
        const testing::PlaneOffset plane = stereographicOffset(c.ra, c.dec, star[0], star[1]);
        const ExactPixel p = projectFieldViewExact(star[0], star[1], view);
        const double x = 500.0 + scale * (plane.east * axes.eastX + plane.north * axes.northX);
        const double y = 100.0 + scale * (plane.east * axes.eastY + plane.north * axes.northY);
        EXPECT_NEAR(p.x, x, 0.05) << c.ra << " " << c.dec << " F " << f << " pa " << angle;
        EXPECT_NEAR(p.y, y, 0.05) << c.ra << " " << c.dec << " F " << f << " pa " << angle;
      }
    }
  }
}

TEST(FieldView, TheInverseReturnsTheProjectedPosition) {
  for (ViewForm form : {ViewForm::Stereographic, ViewForm::Polar}) {
    for (const Centre& c : kCentres) {
      for (float f : kFields) {
        const FieldView view = makeFieldView(form, c.ra, c.dec, f, {500, 300});
        for (double angle = 10.0; angle < 360.0; angle += 60.0) {
          const auto star = offsetPoint(c.ra, c.dec, 0.4 * f, angle);
          const ExactPixel p = projectFieldViewExact(star[0], star[1], view);
          const SkyPosition back = skyFromFieldView(p.x, p.y, view);
          // The positions are compared by the angle between them, because right ascensions may
          // differ widely for neighbouring points: near a pole, or across 0 hours, where 23.99 h
          // and 0.01 h are only 0.3 degrees apart on the equator.
          const testing::Vec a = unitVector(back.ra, back.dec), b = unitVector(star[0], star[1]);
          // Rounding can lift the product of two equal unit vectors just above 1, where acos gives
          // no number.
          EXPECT_NEAR(std::acos(std::min(1.0, dot(a, b))) / kDeg, 0.0, 1e-3 * f) << c.dec << " F " << f;
          EXPECT_GE(back.ra, 0.0);
          EXPECT_LT(back.ra, 24.0);
        }
      }
    }
  }
}

TEST(FieldView, RadiusInPixelsAndDegreesAgreeWithTheProjection) {
  const FieldView view = makeFieldView(ViewForm::Stereographic, 5.0, 30.0, 5.0f, {500, 100});
  const ExactPixel north = projectFieldViewExact(5.0, 31.0, view);
  EXPECT_NEAR(100.0 - north.y, viewRadiusPixels(view, 1.0), 1e-3);
  EXPECT_NEAR(viewRadiusPixels(view, 1.0), 38.4, 0.01);  // 5-degree finder: 192 / 5 pixels per degree
  EXPECT_NEAR(viewRadiusDegrees(view, viewRadiusPixels(view, 2.2)), 2.2, 1e-9);
  const FieldView polar = makeFieldView(ViewForm::Polar, 5.0, 80.0, 5.0f, {500, 100});
  EXPECT_NEAR(viewRadiusPixels(polar, 1.0), 38.4, 0.01);  // the same field in both forms
  // Half the set field reaches the field circle's edge (radius 94.9) in both.
  for (const FieldView& v : {view, polar}) {
    EXPECT_GE(viewRadiusPixels(v, 2.5), 94.87);
    EXPECT_LT(viewRadiusPixels(v, 2.5), 97.0);
  }
}

// Every point within the reach has its right ascension inside the slice.
TEST(FieldView, TheRightAscensionSliceHoldsTheWholeCap) {
  for (const Centre& c : kCentres) {
    for (double reach : {0.05, 0.5, 2.5, 15.0, 30.0}) {
      const FieldView view = makeFieldView(ViewForm::Stereographic, c.ra, c.dec, 1.0f, {500, 100});
      // The start lies in [0, 24), but the end may pass 24 when the slice crosses 0 hours.
      const RaRange range = raRangeAround(view, reach);
      ASSERT_GE(range.startRa, 0.0);
      ASSERT_LT(range.startRa, 24.0);
      const double width = range.endRa - range.startRa;
      ASSERT_LE(width, 24.0 + 1e-9);
      // A cap that touches or holds a pole meets every right ascension, so the slice must be the
      // full 24 hours, as at declination 60 with a reach of 30; any other must be narrower.
      const bool pole = std::fabs(c.dec) + reach >= 90.0;
      EXPECT_EQ(std::fabs(width - 24.0) < 1e-9, pole) << c.dec << " reach " << reach;
      for (double angle = 0.0; angle < 360.0; angle += 5.0) {
        // Slightly inside the rim, so that rounding cannot put a sample beyond the reach.
        const auto star = offsetPoint(c.ra, c.dec, reach * 0.999, angle);
        double ra = std::fmod(star[0] + 48.0, 24.0);
        // Brings the star onto the scale of the slice: in one from 23.5 to 24.5, a star at 0.2 h
        // counts as 24.2. A star just west of the start also gains 24 and lands beyond the end, so
        // the single check below covers both borders.
        if (ra < range.startRa) ra += 24.0;
        EXPECT_LE(ra, range.endRa + 1e-9) << c.ra << " " << c.dec << " reach " << reach << " pa " << angle;
      }
    }
  }
}

}  // namespace
}  // namespace noctavel
