/*
 * Checks that the planisphere picker and the drawn planisphere agree. Positions go through
 * northMapPoint or southMapPoint to a pixel, and skyFromPlanispherePixel must lead back from that
 * pixel to nearly the same position. Known bright stars tie this to the picture files: the star's
 * colour must be found at the computed pixel. Agreement is measured as an angle on the sky, with
 * one pixel as the limit.
 */
#include "chart/planisphere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/star_symbol.h"
#include "scopes/memory_image.h"

namespace noctavel {
namespace {

constexpr double kPixel = planisphere::kDegreesPerPixel;

// The angle between two sky positions, in degrees.
double separation(SkyPosition a, SkyPosition b) {
  const double toRadians = std::numbers::pi / 180.0;
  // The spherical law of cosines; right ascension is in hours, hence the factor 15 to get degrees.
  const double cosine = std::sin(a.dec * toRadians) * std::sin(b.dec * toRadians) +
                        std::cos(a.dec * toRadians) * std::cos(b.dec * toRadians) *
                            std::cos((a.ra - b.ra) * 15.0 * toRadians);
  // For two nearly equal positions rounding can push the cosine just above 1, where acos would
  // return NaN.
  return std::acos(std::clamp(cosine, -1.0, 1.0)) / toRadians;
}

int rnd(double v) { return static_cast<int>(std::nearbyint(v)); }

// The equator itself goes to the northern map.
MapPoint drawnAt(SkyPosition p) { return p.dec >= 0 ? northMapPoint(p.ra, p.dec) : southMapPoint(p.ra, p.dec); }

TEST(PlanispherePicker, ReadsThePixelsItsDescriptionNames) {
  // The distance from the pole grows evenly with the pixels: 80 pixels are 45 degrees, or 0.5625
  // degree each, so 96 pixels are 54 degrees and give 90 - 54 = 36. At the poles, where any hour
  // would do, the picker gives 12 h in the north and 0 h in the south.
  const struct {
    int x, y;
    double ra, dec;
  } cases[] = {
      {160, 200, 12.0, 90.0},  // the north pole
      {80, 200, 0.0, 45.0},    // 80 pixels left of it
      {256, 200, 12.0, 36.0},  // 96 pixels right of it
      {160, 100, 6.0, 33.75},  // above: 6 h
      {160, 300, 18.0, 33.75}, // below: 18 h
      {480, 200, 0.0, -90.0},  // the south pole
      {580, 200, 0.0, -33.75}, // right of it: 0 h
      {480, 100, 6.0, -33.75}, // above: 6 h
      {480, 300, 18.0, -33.75},
      {400, 200, 12.0, -45.0},  // left of the south pole on its row: 12 h
  };
  for (const auto& c : cases) {
    const auto sky = skyFromPlanispherePixel(c.x, c.y);
    ASSERT_TRUE(sky) << c.x << "," << c.y;
    EXPECT_NEAR(sky->ra, c.ra, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(sky->dec, c.dec, 1e-9) << c.x << "," << c.y;
  }
  // The column between the two maps belongs to neither, so it has no position; the last active row
  // still has one.
  EXPECT_FALSE(skyFromPlanispherePixel(planisphere::kDividingColumn, 200));
  EXPECT_FALSE(skyFromPlanispherePixel(160, planisphere::kLastActiveRow + 1));
  EXPECT_TRUE(skyFromPlanispherePixel(160, planisphere::kLastActiveRow));
}

TEST(PlanispherePicker, GivesBackEveryDrawnPositionWithinAPixel) {
  // Runs from -89.5 up to 84.5, close to the south pole and across the change from one map to the
  // other.
  for (double dec = -89.5; dec <= 89.5; dec += 7.25) {
    for (double ra = 0.1; ra < 24; ra += 0.7) {
      const SkyPosition position{ra, dec};
      const MapPoint p = drawnAt(position);
      const auto sky = skyFromPlanispherePixel(rnd(p.x), rnd(p.y));
      ASSERT_TRUE(sky) << ra << " " << dec;
      // An angle is compared because close to a pole a single pixel can change the right ascension
      // by hours while the position hardly moves.
      EXPECT_LE(separation(*sky, position), kPixel) << ra << " " << dec;
    }
  }
}

// Stars away from the hour labels along the rim, with their spectral class
// letter where the colour of their dot is certain.
struct KnownStar {
  const char* name;
  SkyPosition position;
  float magnitude;
  const char* spectral;
};

class PlanisphereStarTest : public ::testing::TestWithParam<KnownStar> {
protected:
  // The two pictures are loaded once for the whole suite and shared by every star's test, which
  // only reads them; TearDownTestSuite frees them.
  static void SetUpTestSuite() {
    const std::filesystem::path dir = NOCTAVEL_TEST_DATA_DIR;
    top_ = new ImageBlock(readMemoryImage(dir / "GRAPHIC5.GRP", planisphere::kPictureLimit));
    bottom_ = new ImageBlock(readMemoryImage(dir / "GRAPHIC6.GRP", planisphere::kPictureLimit));
  }
  static void TearDownTestSuite() {
    delete top_;
    delete bottom_;
  }
  // The 640 x 400 picture the picker puts together from the two halves.
  static int pixel(int x, int y) {
    // Rows from kHalfHeight on are counted from the top of the second picture.
    return y < planisphere::kHalfHeight ? top_->at(x, y) : bottom_->at(x, y - planisphere::kHalfHeight);
  }
  static ImageBlock* top_;
  static ImageBlock* bottom_;
};

ImageBlock* PlanisphereStarTest::top_ = nullptr;
ImageBlock* PlanisphereStarTest::bottom_ = nullptr;

TEST_P(PlanisphereStarTest, IsDrawnWhereThePickerReadsItsPosition) {
  const KnownStar& star = GetParam();
  const MapPoint p = drawnAt(star.position);
  const int x = rnd(p.x), y = rnd(p.y);
  // The colour comes from the same function that chooses chart symbols, so the picture is held to
  // the program's own rule for magnitude and spectral class.
  const int colour = starSymbol(star.magnitude, star.spectral, 0).colour;
  // A disc of the star's colour: its centre and the four pixels around it.
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    EXPECT_EQ(pixel(x + dx, y + dy), colour) << star.name << " at " << x + dx << "," << y + dy;
  }
  // The picker gets the very pixel just found in the star's colour, so the file, the forward
  // mapping and the picker are all checked against one another.
  const auto sky = skyFromPlanispherePixel(x, y);
  ASSERT_TRUE(sky) << star.name;
  EXPECT_LE(separation(*sky, star.position), kPixel) << star.name;
}

INSTANTIATE_TEST_SUITE_P(
    BrightStars, PlanisphereStarTest,
    ::testing::Values(KnownStar{"Sirius", {6.752481, -16.716116}, -1.46f, "A1"},
                      KnownStar{"Arcturus", {14.261021, 19.182409}, -0.05f, "K1"},
                      KnownStar{"Vega", {18.615649, 38.783689}, 0.03f, "A0"},
                      KnownStar{"Achernar", {1.628556, -57.236753}, 0.46f, "B6"},
                      KnownStar{"Acrux", {12.443311, -63.099092}, 0.77f, "B0"},
                      KnownStar{"Aldebaran", {4.598677, 16.509301}, 0.86f, "K5"},
                      KnownStar{"Antares", {16.490128, -26.432002}, 0.96f, "M1"},
                      KnownStar{"Spica", {13.419883, -11.161322}, 0.97f, "B1"},
                      KnownStar{"Fomalhaut", {22.960838, -29.622236}, 1.16f, "A3"},
                      KnownStar{"Deneb", {20.690532, 45.280339}, 1.25f, "A2"},
                      KnownStar{"Regulus", {10.139532, 11.967207}, 1.40f, "B8"},
                      KnownStar{"Polaris", {2.530301, 89.264109}, 1.97f, "F7"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace noctavel
