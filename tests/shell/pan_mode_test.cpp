#include "shell/pan_mode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/field_panel.h"
#include "chart/main_chart.h"
#include "chart/field_view.h"
#include "chart/telescope_views.h"
#include "shell/chart_parts.h"
#include "shell/startup.h"
#include "support/real_data_program.h"

namespace noctavel {
namespace {

// Telescope views drawn from the real catalogue around Betelgeuse.
struct Views : testing::RealDataProgram {
  explicit Views(const std::string& script = "", bool polar = false, float dec = 7.4f) : RealDataProgram(script) {
    program.chart.chartRa = 5.0;
    program.chart.chartDec = polar ? 85.0f : 0.0f;
    program.chart.fieldRa = polar ? 2.5 : 5.92;
    program.chart.fieldDec = polar ? 88.0f : dec;
    program.shell.scopeViewSelector = polar ? 1.0f : 2.0f;
    program.requests.scopeRedrawRequest = 1;
    program.activities.drawTelescopeViews = drawTelescopeViewsOf;
    drawTelescopeViewsOf(program, polar);
  }
};

TEST(PanMode, AClickOutsideTheFinderCircleChangesNothing) {
  Views t("key p\nclick 500 195\n");
  t.screen.screen.mousePoll(t.program.shell.pointer);
  const double ra = t.program.chart.fieldRa;
  panMode(t.program);  // the first call leaves on "p"
  EXPECT_EQ(t.screen.textAt(52, 54, 8), std::string(8, ' '));
  panMode(t.program);  // the second takes the click at (500, 195)
  EXPECT_DOUBLE_EQ(t.program.chart.fieldRa, ra);
  EXPECT_EQ(t.screen.textAt(52, 54, 8), std::string(8, ' '));
  EXPECT_FALSE(outsideFieldCircle(500, 194, 500, 100));
}

// The new centre is the sky under the click in the finder's own mapping,
// with the finder's mirroring ("ir") undone: the star clicked on, or the
// exact inverse of the click.
TEST(PanMode, TheNewCentreIsWhereTheFinderDrewTheClickedPoint) {
  for (bool polar : {false, true}) {
    Views t("", polar);
    ASSERT_EQ(t.program.scopes.finderOrientation, "ir");
    const FieldView finder = t.program.chart.finderView;
    ASSERT_EQ(finder.form, polar ? ViewForm::Polar : ViewForm::Stereographic);
    for (auto [x, y] : {std::pair{450, 60}, {540, 150}, {520, 40}, {500, 100}, {430, 120}}) {
      const PanTarget target = findPanTarget(t.program, x, y);
      const PixelPoint p =
          orientFieldPoint(PanelCode::Finder, projectFieldView(target.ra, target.dec, finder), "ir", "r");
      const int tolerance = target.searched ? 1 : (polar ? 4 : 2);
      EXPECT_LE(std::abs(p.x - x), tolerance) << x << "," << y << (polar ? " polar" : "");
      EXPECT_LE(std::abs(p.y - y), tolerance) << x << "," << y << (polar ? " polar" : "");
    }
  }
}

TEST(PanMode, APolarClickOnADrawnStarTakesThatStar) {
  Views t("", true);
  const auto& entry = t.program.telescopeStars.entries[1];
  ASSERT_GT(t.program.telescopeStars.count, 1);
  const PanTarget target = findPanTarget(t.program, entry[1], entry[2]);
  EXPECT_FALSE(target.searched);
  const double ra = entry[0] == 0 ? t.program.telescopeStarRecords[1].RA : t.program.telescopeSaoRecords[1].rightAscensionHours();
  EXPECT_NEAR(target.ra, ra, 1e-6);
}

}  // namespace
}  // namespace noctavel
