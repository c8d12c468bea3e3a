// The printed page of a finder chart: the stars the views drew land on the
// page where a textbook stereographic projection of their J2000 places puts
// them, the PDF holds vectors and text and no picture of the screen, and the
// star discs grow continuously with brightness.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "chart/chart_display_list.h"
#include "output/chart_page.h"
#include "output/chart_vectors.h"
#include "shell/chart_export.h"
#include "shell/sky_on_chart.h"
#include "support/sky_vectors.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

double hours(int h, int m, double s) { return h + m / 60.0 + s / 3600.0; }
double degrees(int sign, int d, int m, double s) { return sign * (d + m / 60.0 + s / 3600.0); }

struct KnownStar {
  const char* name;
  double ra, dec;  // J2000, from the Hipparcos-based places of the star atlases
};

// Stars around M42 within both fields or the finder's.
const KnownStar kStarsNearM42[] = {
    {"theta1 Ori C", hours(5, 35, 16.46), degrees(-1, 5, 23, 22.8)},
    {"theta2 Ori A", hours(5, 35, 22.90), degrees(-1, 5, 24, 57.8)},
    {"iota Ori", hours(5, 35, 25.98), degrees(-1, 5, 54, 35.6)},
    {"42 Ori", hours(5, 35, 23.16), degrees(-1, 4, 50, 18.1)},
};

// Where the views' star of that place should be on the page: the view's
// page circle is the screen's field circle (radius sqrt(9000) pixels) at
// 0.96 * 200 / F pixels per degree at the centre, east to the left and north
// up, then mirrored about the centre as the orientation text asks.
testing::PlaneOffset expectedOnPage(const KnownStar& star, double ra0, double dec0, double field,
                                    const std::string& orientation, PagePoint centre, double radius) {
  const testing::PlaneOffset plane = testing::stereographicOffset(ra0, dec0, star.ra, star.dec);
  const double pointsPerRadian = 0.96 * 200.0 / field * (180.0 / M_PI) * radius / std::sqrt(9000.0);
  double x = -plane.east * pointsPerRadian, y = -plane.north * pointsPerRadian;
  if (orientation.find_first_of("rR") != std::string::npos) x = -x;
  if (orientation.find_first_of("iI") != std::string::npos) y = -y;
  return {centre.x + x, centre.y + y};
}

TEST(VectorPage, ViewStarsLandWhereAnIndependentProjectionPutsThem) {
  testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
  std::ostringstream errors;
  ASSERT_EQ(exportChart(t.program, {t.dir / "m42.pdf", std::string("M42")}, errors), 0) << errors.str();
  const ChartDisplayList& list = t.program.chartDisplay;
  const ChartPageLayout layout = chartPageLayout(list, {36, 55, 523, 650});
  const double ra0 = t.program.chart.fieldRa, dec0 = t.program.chart.fieldDec;
  struct View {
    ChartArea area;
    double field;
    std::string orientation;
  };
  const View views[] = {{ChartArea::Finder, std::stod(t.program.scopes.finderField), t.program.scopes.finderOrientation},
                        {ChartArea::MainScope, std::stod(t.program.scopes.mainField), t.program.scopes.mainOrientation}};
  int compared = 0;
  for (const View& view : views) {
    const int i = view.area == ChartArea::Finder ? 0 : 1;
    ASSERT_TRUE(list.view(view.area).drawn);
    const double radius = layout.viewRadius[i];
    for (const KnownStar& star : kStarsNearM42) {
      if (testing::separationDegrees(ra0, dec0, star.ra, star.dec) > view.field * 0.45) continue;
      const testing::PlaneOffset want =
          expectedOnPage(star, ra0, dec0, view.field, view.orientation, layout.viewCentre[i], radius);
      double nearest = 1e9;
      for (const StarMark& mark : list.starsOf(view.area)) {
        const PagePoint p = pagePointOf(layout, list, view.area, mark.at);
        nearest = std::min(nearest, std::hypot(p.x - want.east, p.y - want.north));
      }
      // A twentieth of a point is about 1.5 arcseconds in the finder's view
      // on this page.
      EXPECT_LT(nearest, 0.05 * (view.area == ChartArea::Finder ? 1 : 5)) << star.name;
      ++compared;
    }
  }
  EXPECT_GE(compared, 5);
}

TEST(VectorPage, ThePdfHoldsTextAndNoPictureOfTheScreen) {
  testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
  std::ostringstream errors;
  ASSERT_EQ(exportChart(t.program, {t.dir / "m42.pdf", std::string("M42")}, errors), 0) << errors.str();
  std::ifstream in(t.dir / "m42.pdf", std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(pdf.starts_with("%PDF-"));
  EXPECT_EQ(pdf.find("/Image"), std::string::npos) << "an image XObject";
  EXPECT_NE(pdf.find("/Font"), std::string::npos) << "no text drawn as text";
  // The chart the page draws is the chart the screen shows: stars in all
  // three parts, the found object marked with its name.
  const ChartDisplayList& list = t.program.chartDisplay;
  bool marked = false;
  for (const ChartItem& item : list.items) {
    if (item.kind == ChartItemKind::DeepSky && item.marked) marked = item.label == "M42";
  }
  EXPECT_GT(list.starsOf(ChartArea::MainChart).size(), 100u);
  EXPECT_GT(list.starsOf(ChartArea::Finder).size(), 50u);
  EXPECT_GT(list.starsOf(ChartArea::MainScope).size(), 5u);
  EXPECT_TRUE(marked);
}

TEST(VectorPage, ThePngExportStaysThePictureOfTheScreen) {
  testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
  std::ostringstream errors;
  ASSERT_EQ(exportChart(t.program, {t.dir / "m42.png", std::string("M42")}, errors), 0) << errors.str();
  std::ifstream in(t.dir / "m42.png", std::ios::binary);
  std::string head(24, '\0');
  in.read(head.data(), 24);
  // 640 x 480, the screen's own size.
  EXPECT_EQ(static_cast<unsigned char>(head[18]) * 256 + static_cast<unsigned char>(head[19]), 640);
  EXPECT_EQ(static_cast<unsigned char>(head[22]) * 256 + static_cast<unsigned char>(head[23]), 480);
}

TEST(VectorPage, StarDiscsGrowContinuouslyAndTheLimitStarIsStillADot) {
  // A finder from 2.8 down to 8.0, 4.5 points at most.
  double previous = 0;
  for (float m = 8.0f; m >= 2.8f; m -= 0.2f) {
    const double r = starRadius(m, 2.8f, 8.0f, 4.5);
    EXPECT_GT(r, previous) << m;
    previous = r;
  }
  EXPECT_GE(starRadius(8.0f, 2.8f, 8.0f, 4.5), 0.45);
  EXPECT_GT(starRadius(5.4f, 2.8f, 8.0f, 4.5), 2.5 * starRadius(8.0f, 2.8f, 8.0f, 4.5));
  EXPECT_DOUBLE_EQ(starRadius(2.8f, 2.8f, 8.0f, 4.5), 4.5);
}

TEST(VectorPage, StarLabelsAreTheGreekLetterOrTheFlamsteedNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"Alp Ori", "\u03b1"}, {"The1Ori", "\u03b8\u00b9"}, {"Mu  Gem", "\u03bc"}, {"58  Ori", "58"},
      {"4   Ori", "4"},      {"    Ori", ""},             {"Xyz Ori", ""},       {"", ""},
      {"Pi 5Ori", "\u03c0\u2075"}, {"139 Tau", "139"},
  };
  for (const auto& [designation, label] : cases) EXPECT_EQ(starLabelOf(designation).view(), label) << designation;
}

TEST(VectorPage, AListStandsForTheScreenOnlyUntilTheScreenIsWiped) {
  testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
  std::ostringstream errors;
  ASSERT_EQ(exportChart(t.program, {t.dir / "m42.pdf", std::string("M42")}, errors), 0) << errors.str();
  const ChartDisplayList& list = t.program.chartDisplay;
  EXPECT_TRUE(displayShowsScreen(&list, t.program.screen));
  EXPECT_FALSE(displayShowsScreen(nullptr, t.program.screen));
  t.program.screen.fillScreen(3);  // another screen: a dialog or an error page
  EXPECT_FALSE(displayShowsScreen(&list, t.program.screen));
}

// North and east reach the page as the screen's views show them: the finder
// (inverted and reversed, a half turn) with north down and east right, the
// main scope (reversed) with north up and east right; the reflex-sight
// rings go to the page as one line each.
TEST(VectorPage, ViewMarksAndRingsAreOnThePage) {
  testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
  std::ostringstream errors;
  ASSERT_EQ(exportChart(t.program, {t.dir / "m42.pdf", std::string("M42")}, errors), 0) << errors.str();
  ASSERT_EQ(t.program.scopes.finderOrientation, "ir");
  ASSERT_EQ(t.program.scopes.mainOrientation, "r");
  const ChartDisplayList& list = t.program.chartDisplay;
  const ChartPageLayout layout = chartPageLayout(list, {36, 55, 523, 650});
  const struct {
    ChartArea area;
    double northDown, eastRight;  // signs of the letters' offsets from the view's centre
  } cases[] = {{ChartArea::Finder, 1, 1}, {ChartArea::MainScope, -1, 1}};
  for (const auto& c : cases) {
    const int i = c.area == ChartArea::Finder ? 0 : 1;
    const PagePoint centre = layout.viewCentre[i];
    int letters = 0, ticks = 0;
    for (const ChartItem& item : list.items) {
      if (item.area != c.area) continue;
      ticks += item.kind == ChartItemKind::ViewMarkLine;
      if (item.kind != ChartItemKind::ViewMarkLabel) continue;
      ++letters;
      const PagePoint p = pagePointOf(layout, list, c.area, item.at);
      if (item.label == "N") {
        EXPECT_GT((p.y - centre.y) * c.northDown, 0.5 * layout.viewRadius[i]) << i;
      }
      if (item.label == "E") {
        EXPECT_GT((p.x - centre.x) * c.eastRight, 0.5 * layout.viewRadius[i]) << i;
      }
    }
    EXPECT_EQ(letters, 2) << i;
    EXPECT_EQ(ticks, 2) << i;
  }
  const auto rings = [&] {
    int n = 0;
    for (const ChartItem& item : t.program.chartDisplay.items) n += item.kind == ChartItemKind::RingLine;
    return n;
  };
  EXPECT_EQ(rings(), 0);
  toggleSkyOverlay(t.program, SkyOverlay::Rings);
  EXPECT_EQ(rings(), static_cast<int>(t.program.scopes.ringSizes.size()));
  toggleSkyOverlay(t.program, SkyOverlay::Rings);
  EXPECT_EQ(rings(), 0);
}

}  // namespace
}  // namespace noctavel
