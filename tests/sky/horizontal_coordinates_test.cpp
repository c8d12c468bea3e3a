// Altitude and azimuth against ERFA's observed place (no refraction).

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "sky/horizon_line.h"
#include "sky/horizontal_coordinates.h"
#include "sky/observing_time.h"
#include "sky_reference.h"

namespace noctavel {
namespace {

// Reduces the reference place to the two angles compared here. It has no refraction, so the
// altitudes from horizontalFromJ2000 must be free of it too.
HorizontalPosition referenceHorizontal(const EquatorialPosition& star, const ObservingSite& site, double jdUt) {
  const test::ObservedPlace place = test::observedPlace(star, site, jdUt);
  return {place.altitude, place.azimuth};
}

struct Case {
  const char* name;
  EquatorialPosition star;
  ObservingSite site;
  const char* time;
};

const Case kCases[] = {
    {"Vega from London", {18.6156, 38.7837}, {51.5, -0.13, 20}, "2026-07-01T22:00Z"},
    {"Polaris from London", {2.5303, 89.2641}, {51.5, -0.13, 20}, "2026-01-15T21:00Z"},
    {"Sirius from Sydney", {6.7525, -16.7161}, {-33.87, 151.21, 50}, "2026-02-01T11:00Z"},
    {"Canopus from Sydney", {6.3992, -52.6957}, {-33.87, 151.21, 50}, "1990-05-05T08:00Z"},
    {"Capella from Tromso", {5.2782, 45.998}, {69.65, 18.96, 10}, "2080-12-21T03:00Z"},
    {"Acrux from Quito", {12.4433, -63.0991}, {-0.18, -78.47, 2850}, "1920-03-10T04:00Z"},
};

TEST(HorizontalCoordinates, AgreeWithAnIndependentObservedPlace) {
  for (const Case& c : kCases) {
    std::string problem;
    auto time = parseTime(c.time, problem);
    ASSERT_TRUE(time) << problem;
    const double jd = julianDay(time->fixedUtc);
    HorizontalPosition ours = horizontalFromJ2000(c.star, c.site, jd);
    HorizontalPosition reference = referenceHorizontal(c.star, c.site, jd);
    EXPECT_NEAR(ours.altitude, reference.altitude, 1.0 / 60) << c.name;
    // Azimuths of 359.99 and 0.01 differ by 0.02 degrees, not by 359.98. The cosine of the
    // altitude then gives the distance on the sky, because azimuth circles shrink towards the
    // zenith: an error of 0.05 degrees at altitude 80 counts as 0.009, within the limit of one arc
    // minute.
    double azimuthError = std::remainder(ours.azimuth - reference.azimuth, 360.0);
    EXPECT_LT(std::fabs(azimuthError) * std::cos(ours.altitude * M_PI / 180), 1.0 / 60) << c.name;
  }
}

TEST(HorizontalCoordinates, TheWayBackFindsTheSamePosition) {
  for (const Case& c : kCases) {
    std::string problem;
    const double jd = julianDay(parseTime(c.time, problem)->fixedUtc);
    EquatorialPosition back = j2000FromHorizontal(horizontalFromJ2000(c.star, c.site, jd), c.site, jd);
    // The limit is 0.006 arc seconds, far tighter than in the test above. This one asks whether
    // the two conversions undo each other, not how true either is.
    EXPECT_LT(test::arcminutesBetween(back, c.star), 1e-4) << c.name;
  }
}

TEST(HorizontalCoordinates, PolarisStandsAtTheLatitude) {
  // Polaris is 0.7 degrees from the pole: its altitude stays within that of
  // the latitude all night, at every northern site.
  for (double latitude : {10.0, 35.0, 51.5, 66.5, 80.0}) {
    ObservingSite site{latitude, 13, 0};
    // Eight samples three hours apart carry the star right round the pole.
    for (int hour = 0; hour < 24; hour += 3) {
      const double jd = julianDay(1767225600 + hour * 3600);  // 2026-01-01
      // The star's distance from the pole is 90 - 89.2641 = 0.736 degrees, just inside the 0.75
      // allowed.
      EXPECT_NEAR(horizontalFromJ2000({2.5303, 89.2641}, site, jd).altitude, latitude, 0.75);
    }
  }
}

TEST(HorizonLine, LiesOnTheSeenHorizonWithTheZenithAbove) {
  ObservingSite site{-33.87, 151.21, 50};
  const double jd = julianDay(1767225600);
  // One point every 5 degrees of azimuth makes 360 / 5 = 72, starting from north. Point 18 is
  // therefore at 90 degrees, due east, and point 1 at 5 degrees has no letter.
  auto points = horizonPoints(site, jd, 5);
  ASSERT_EQ(points.size(), 72u);
  for (const HorizonPoint& point : points) {
    HorizontalPosition seen = referenceHorizontal(point.position, site, jd);
    // The reference has no refraction, so points on the visible horizon must come out at
    // kRefractedHorizon rather than at zero.
    EXPECT_NEAR(seen.altitude, kRefractedHorizon, 1.0 / 60);
  }
  // Only the altitude is compared, because azimuth has no meaning at the zenith.
  EXPECT_NEAR(referenceHorizontal(zenithPosition(site, jd), site, jd).altitude, 90, 1.0 / 60);
  EXPECT_STREQ(cardinalLetter(points[18].azimuth), "E");
  EXPECT_STREQ(cardinalLetter(points[1].azimuth), "");
}

}  // namespace
}  // namespace noctavel
