// The telescope views' mapping, against an independent vector computation of
// a stereographic projection about the field centre, and against the polar
// main chart for the turn of the polar form.

#include "chart/field_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "chart/polar_projection.h"

namespace noctavel {
namespace {

using Vec = std::array<double, 3>;

constexpr double kDeg = std::numbers::pi / 180.0;

Vec unit(double raHours, double decDegrees) {
  const double a = raHours * 15.0 * kDeg, d = decDegrees * kDeg;
  return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Offsets east and north of the centre, in radians on the tangent plane of
// a stereographic projection about the centre.
struct Plane {
  double east, north;
};
Plane stereographicPlane(double ra0, double dec0, double ra, double dec) {
  const Vec c = unit(ra0, dec0), v = unit(ra, dec);
  const Vec east = {-std::sin(ra0 * 15.0 * kDeg), std::cos(ra0 * 15.0 * kDeg), 0.0};
  const Vec north = {-std::sin(dec0 * kDeg) * std::cos(ra0 * 15.0 * kDeg),
                     -std::sin(dec0 * kDeg) * std::sin(ra0 * 15.0 * kDeg), std::cos(dec0 * kDeg)};
  const double k = 2.0 / (1.0 + dot(v, c));
  return {k * dot(v, east), k * dot(v, north)};
}

// A point `degrees` from the centre towards position angle `angle` (from
// north through east).
std::array<double, 2> offsetPoint(double ra0, double dec0, double degrees, double angle) {
  const double d0 = dec0 * kDeg, r = degrees * kDeg, a = angle * kDeg;
  const double sinDec = std::sin(d0) * std::cos(r) + std::cos(d0) * std::sin(r) * std::cos(a);
  const double dec = std::asin(sinDec);
  const double h = std::atan2(std::sin(a) * std::sin(r) * std::cos(d0), std::cos(r) - std::sin(d0) * sinDec);
  return {ra0 + h / (15.0 * kDeg), dec / kDeg};
}

struct Centre {
  double ra, dec;
};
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
      const double scale = 0.96 * 200.0 / f / kDeg;
      for (double angle = 0.0; angle < 360.0; angle += 45.0) {
        for (double reach : {0.1, 0.3, 0.48}) {
          const auto star = offsetPoint(c.ra, c.dec, reach * f, angle);
          const Plane plane = stereographicPlane(c.ra, c.dec, star[0], star[1]);
          const ExactPixel p = projectFieldViewExact(star[0], star[1], view);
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
    const FieldView view = makeFieldView(ViewForm::Polar, c.ra, c.dec, 5.0f, {500, 100});
    const double scale = 200.0 / 5.0;
    for (double angle = 0.0; angle < 360.0; angle += 30.0) {
      const auto star = offsetPoint(c.ra, c.dec, 2.0, angle);
      const ExactPixel p = projectFieldViewExact(star[0], star[1], view);
      // The polar main chart's direction from the centre to this star, taken
      // unrounded from its pole terms.
      const PolarChartFrame chart = makePolarChartFrame(c.ra, c.dec);
      const ExactPixel pole = polarChartPole(chart);
      auto onChart = [&](double ra, double dec) {
        const double t = ra * std::numbers::pi / 12.0, r = 90.0 - std::fabs(dec);
        return std::array<double, 2>{pole.x + (c.dec > 0 ? -1.0 : 1.0) * r * std::cos(t), pole.y - r * std::sin(t)};
      };
      const auto from = onChart(c.ra, c.dec), to = onChart(star[0], star[1]);
      const double dx = to[0] - from[0], dy = to[1] - from[1];
      const double chartLength = std::hypot(dx, dy), viewLength = std::hypot(p.x - 500.0, p.y - 100.0);
      EXPECT_NEAR(viewLength, 2.0 * scale, 0.2) << c.dec << " pa " << angle;
      // Same direction within the chart's own distortion over 2 degrees.
      const double cosine = (dx * (p.x - 500.0) + dy * (p.y - 100.0)) / (chartLength * viewLength);
      EXPECT_GT(cosine, 0.99) << c.ra << " " << c.dec << " pa " << angle;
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
          const Vec a = unit(back.ra, back.dec), b = unit(star[0], star[1]);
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
  EXPECT_NEAR(viewRadiusPixels(polar, 1.0), 40.0, 0.01);
}

// Every point within the reach has its right ascension inside the slice.
TEST(FieldView, TheRightAscensionSliceHoldsTheWholeCap) {
  for (const Centre& c : kCentres) {
    for (double reach : {0.05, 0.5, 2.5, 15.0, 30.0}) {
      const FieldView view = makeFieldView(ViewForm::Stereographic, c.ra, c.dec, 1.0f, {500, 100});
      const RaRange range = raRangeAround(view, reach);
      ASSERT_GE(range.startRa, 0.0);
      ASSERT_LT(range.startRa, 24.0);
      const double width = range.endRa - range.startRa;
      ASSERT_LE(width, 24.0 + 1e-9);
      const bool pole = std::fabs(c.dec) + reach >= 90.0;
      EXPECT_EQ(std::fabs(width - 24.0) < 1e-9, pole) << c.dec << " reach " << reach;
      for (double angle = 0.0; angle < 360.0; angle += 5.0) {
        const auto star = offsetPoint(c.ra, c.dec, reach * 0.999, angle);
        double ra = std::fmod(star[0] + 48.0, 24.0);
        if (ra < range.startRa) ra += 24.0;
        EXPECT_LE(ra, range.endRa + 1e-9) << c.ra << " " << c.dec << " reach " << reach << " pa " << angle;
      }
    }
  }
}

}  // namespace
}  // namespace noctavel
