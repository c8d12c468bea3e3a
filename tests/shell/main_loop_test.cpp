#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include "chart/chart_frame.h"
#include "common/errors.h"
#include "shell/chart_centre_prompt.h"
#include "shell/chart_parts.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

using testing::TestProgram;

struct ChartScreen : TestProgram {
  explicit ChartScreen(const std::string& script = "") : TestProgram(script) {
    for (int k = 1; k <= 7; ++k) program.deepTypeToggle[k] = static_cast<std::int16_t>(k);
    program.window.rowFactor = 1;
    screen.screen.setTextRows(60);
  }
  // A click on the legend bar as the main loop passes it on.
  void legendClick(int x) {
    handleLegendClick(program.screen, program.deepTypeToggle, program.shell.scopeViewSelector, legendReplotOf(program), x);
  }
};

TEST(LegendClick, ANameTogglesItsTypeAndTheGapsChangeNothing) {
  ChartScreen t;
  const DeepTypeToggle all = t.program.deepTypeToggle;
  for (int x : {0, 555, 556, 557, 558, 627, 639}) {
    t.legendClick(x);
    EXPECT_EQ(t.program.deepTypeToggle, all) << x;
  }
  t.legendClick(58);  // the last pixel of "Galaxy"
  EXPECT_EQ(t.program.deepTypeToggle[1], 0);
  EXPECT_EQ(t.screen.screen.textGrid().cell(59, 2).foreground, 8);
  t.legendClick(1);
  EXPECT_EQ(t.program.deepTypeToggle[1], 1);
  EXPECT_EQ(t.screen.screen.textGrid().cell(59, 2).foreground, 14);
  t.legendClick(461);
  EXPECT_EQ(t.program.deepTypeToggle[7], 0);
  EXPECT_EQ(t.screen.screen.textForeground(), 11);
}

TEST(LegendClick, ReplotRedrawsTheViewsOfTheCurrentForm) {
  ChartScreen t;
  std::vector<bool> redraws;
  t.program.activities.drawTelescopeViews = [&](Program&, bool polar) { redraws.push_back(polar); };
  for (float selector : {2.0f, 1.0f, 0.0f}) {
    t.program.shell.scopeViewSelector = selector;
    t.legendClick(600);
  }
  EXPECT_EQ(redraws, (std::vector<bool>{false, true}));
}

TEST(MainLoopKeys, GridToggleTwiceRestoresTheScreen) {
  ChartScreen t;
  t.program.gridDots.dots[1] = {10, 20};
  t.program.gridDots.dots[2] = {11, 20};
  t.program.gridDots.count = 2;
  t.program.gridDots.hidden = 1;
  toggleGridDots(t.program);
  EXPECT_EQ(t.program.gridDots.hidden, 0);
  EXPECT_EQ(t.screen.screen.pixel(10, 20), 8);
  EXPECT_EQ(t.screen.screen.pixel(11, 20), 8);
  toggleGridDots(t.program);
  EXPECT_EQ(t.program.gridDots.hidden, 1);
  EXPECT_EQ(t.screen.screen.pixel(10, 20), 0);
  t.screen.screen.setPixel(0, 0, 11);
  toggleGridDots(t.program);
  EXPECT_EQ(t.screen.screen.pixel(0, 0), 11) << "entries never stored are not drawn";
}

TEST(MainLoopKeys, PlusAndMinusClampTheOffsetAndRewriteTheLabels) {
  ChartScreen t;
  // Seven steps overshoot the limit on purpose: the offset must stop at 5, and at 0 on the way
  // back.
  for (int i = 0; i < 7; ++i) changeMagnitudeOffset(t.program, 1);
  EXPECT_EQ(t.program.shell.magnitudeOffset, 5);
  // Each label is its base value plus the offset: the first is 0.5 + 5 = 5.5, the fifth 4.5 + 5 =
  // 9.5. The last repeats the fifth's number with the sign turned.
  const std::pair<int, const char*> labels[] = {{40, "<5.5"}, {42, "<6.5"}, {44, "<7.5"},
                                                {46, "<8.5"}, {48, "<9.5"}, {50, ">9.5"}};
  for (auto [row, text] : labels) EXPECT_EQ(t.screen.textAt(row, 75, 4), text);
  for (int i = 0; i < 7; ++i) changeMagnitudeOffset(t.program, -1);
  EXPECT_EQ(t.program.shell.magnitudeOffset, 0);
  EXPECT_EQ(t.screen.textAt(40, 75, 4), "<0.5");
  EXPECT_EQ(t.screen.textAt(50, 75, 4), ">4.5");
}

TEST(MainLoopKeys, MainScopeOutlineTwiceErasesWithBlack) {
  ChartScreen t;
  t.program.scopes.finderField = "5";
  t.program.scopes.mainField = ".5";
  t.screen.screen.fillScreen(8);
  toggleMainScopeOutline(t.program);
  // No finder view has been drawn, so the scale comes from finderField: 0.96 * 200 / 5 = 38.4
  // pixels a degree, and 0.25 * 38.4 = 9.6 rounds to 10, right of the centre at x = 500.
  EXPECT_EQ(t.screen.screen.pixel(510, 100), 4) << "a quarter degree in a 5-degree finder: 9.6 pixels";
  toggleMainScopeOutline(t.program);
  EXPECT_EQ(t.screen.screen.pixel(510, 100), 0);
  // With neither a drawn view nor a usable field width there is no scale to work with, and the
  // toggle has to raise an error.
  t.program.scopes.finderField = "0";
  EXPECT_EQ(t.program.chart.finderView.pixelsPerRadian, 0.0) << "no view drawn yet";
  EXPECT_THROW(toggleMainScopeOutline(t.program), RuntimeError);
}

// The outline is the main scope's field as the finder view last drawn maps
// it: 0.96 * 200 / F pixels per degree, in both forms.
TEST(MainLoopKeys, MainScopeOutlineFollowsTheFinderViewsMapping) {
  struct Case {
    ViewForm form;
    int on, off;  // x of the outline's right-hand point, and of its neighbour
  } cases[] = {{ViewForm::Stereographic, 519, 520}, {ViewForm::Polar, 519, 520}};
  for (const Case& c : cases) {
    ChartScreen t;
    t.program.scopes.finderField = "5";
    t.program.scopes.mainField = "1";
    t.program.chart.finderView = makeFieldView(c.form, 3.0, 80.0, 5.0f, {500, 100});
    t.screen.screen.fillScreen(8);
    toggleMainScopeOutline(t.program);
    EXPECT_EQ(t.screen.screen.pixel(c.on, 100), 4);
    EXPECT_EQ(t.screen.screen.pixel(c.off, 100), 8);
  }
}

TEST(LeftClickDispatch, ButtonBandsAndTheExitBox) {
  ChartScreen t;
  int scopes = 0;
  t.program.activities.editScopeSetup = [&](Program& p) {
    ++scopes;
    p.window.frame = {33, 8, 66, 21};
    drawWindow(p.screen, p.window, p.saveUnder);  // the dialog's first window captures
  };
  // Two points inside the same button's band; both must open the scope setup.
  leftClick(t.program, 418, 419);
  leftClick(t.program, 480, 434);
  EXPECT_EQ(scopes, 2);
  EXPECT_EQ(t.program.shell.lastMenuButton, 1);

  // Leaving the program is an exception rather than a call to exit, so the test can catch it and
  // go on clicking.
  EXPECT_THROW(leftClick(t.program, 611, 455), ProgramExit);
  // (571, 456) is the legend's REPLOT, (612, 455) no box: neither exits.
  leftClick(t.program, 571, 456);
}

TEST(ChartCentrePrompt, AcceptsTheLimitsAndRepeatsBeyondThem) {
  // 24.01 is refused, 24 is taken, then -90.5 is refused and the prompt returns to the right
  // ascension, so 24 is typed a second time before -90 ends it.
  ChartScreen t("type 24.01\nkey Enter\ntype 24\nkey Enter\ntype -90.5\nkey Enter\ntype 24\nkey Enter\ntype -90\nkey Enter\n");
  EXPECT_EQ(askChartCentre(t.program), PromptResult::Accepted);
  EXPECT_DOUBLE_EQ(t.program.chart.chartRa, 24.0);
  EXPECT_FLOAT_EQ(t.program.chart.chartDec, -90.0f);
  EXPECT_TRUE(t.screen.backend.scriptUsedUp()) << "both questions were asked again after each refusal";
}

TEST(ChartCentrePrompt, EmptyDeclinationCancelsButKeepsTheNewRightAscension) {
  ChartScreen t("type 12\nkey Enter\nkey Enter\n");
  t.program.chart.chartDec = 33.0f;
  EXPECT_EQ(askChartCentre(t.program), PromptResult::Cancelled);
  // The right ascension is stored before the declination is asked for, and cancelling there does
  // not take it back. The shift applies to 12 but not to 24, which the previous test finds
  // unchanged.
  EXPECT_FLOAT_EQ(static_cast<float>(t.program.chart.chartRa), 12.001f) << "12 exactly becomes 12.001";
  EXPECT_FLOAT_EQ(t.program.chart.chartDec, 33.0f);
  EXPECT_EQ(t.screen.textAt(10, 37, 17), "Right ascension? ");
}

}  // namespace
}  // namespace noctavel
