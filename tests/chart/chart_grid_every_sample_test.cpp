// The chart grids project only the dots that can reach the chart; here
// every dot of every line is projected instead, and the grids must be the
// same to the last dot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/chart_grid.h"
#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"
#include "common/number_text.h"

namespace noctavel {
namespace {

enum class Side { None, Right, Bottom, Top };

// The side of the chart a point outside it lies beyond, corners excepted.
Side sideBeyond(PixelPoint p) {
  using I = ChartInterior;
  const bool acrossInside = p.x >= I::kLeft && p.x <= I::kRight;
  const bool downInside = p.y >= I::kTop && p.y <= I::kBottom;
  if (acrossInside && p.y < I::kTop) return Side::Top;
  if (acrossInside && p.y > I::kBottom) return Side::Bottom;
  if (downInside && p.x > I::kRight) return Side::Right;
  return Side::None;
}

// Every projected dot of a line, followed from first to last.
GridLine traceEveryDot(GridLineKind kind, double value, const std::vector<PixelPoint>& points, Side labelSide) {
  GridLine line{kind, value, {}, std::nullopt, std::nullopt};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool inside = ChartInterior::contains(points[i]);
    if (inside && (line.dots.empty() || !(line.dots.back() == points[i]))) line.dots.push_back(points[i]);
    if (labelSide == Side::None || i == 0 || line.labelEdgeDot) continue;
    if (inside == ChartInterior::contains(points[i - 1])) continue;
    const PixelPoint in = inside ? points[i] : points[i - 1];
    const PixelPoint out = inside ? points[i - 1] : points[i];
    if (sideBeyond(out) == labelSide) line.labelEdgeDot = in;
  }
  return line;
}

// The grid with every dot of every line projected: the same lines, dot
// spacing and reach as the chart's grid.
ChartGrid everyDotGrid(double chartRaDrawn, double chartDec) {
  const StereographicFrame frame = mainChartFrame(chartRaDrawn, chartDec);
  constexpr double kDotArc = 0.15;
  constexpr double kReach = 35.0;
  ChartGrid grid;
  for (int dec = -85; dec <= 85; dec += 5) {
    if (std::fabs(dec - chartDec) > kReach) continue;
    const double stepHours = kDotArc / 15.0 / std::cos(dec * M_PI / 180.0);
    const double spanHours = std::min(12.0, 45.0 / 15.0 / std::cos(dec * M_PI / 180.0));
    std::vector<PixelPoint> points;
    for (double ra = chartRaDrawn - stepHours; ra < chartRaDrawn + spanHours; ra += stepHours)
      points.push_back(projectStereographic(ra, dec, frame));
    GridLine line = traceEveryDot(GridLineKind::Declination, dec, points, Side::Right);
    if (line.labelEdgeDot) {
      const int row = line.labelEdgeDot->y / 8 + 1;
      line.label = GridLabel{row, kDeclinationLabelColumn, numberText(static_cast<float>(dec))};
    }
    if (!line.dots.empty()) grid.lines.push_back(line);
  }
  for (int half = 0; half < 48; ++half) {
    const double ra = half * 0.5;
    if (std::fmod(std::fmod(ra - chartRaDrawn, 24.0) + 24.0, 24.0) > 12) continue;
    const double first = -80 + std::max(0.0, std::ceil((chartDec - kReach + 80) / kDotArc)) * kDotArc;
    std::vector<PixelPoint> points;
    for (double dec = first; dec <= 80 && dec <= chartDec + kReach; dec += kDotArc)
      points.push_back(projectStereographic(ra, dec, frame));
    GridLine line = traceEveryDot(GridLineKind::RightAscension, ra, points, chartDec >= 0 ? Side::Bottom : Side::Top);
    if (!line.dots.empty()) grid.lines.push_back(line);
  }
  labelStereographicHourLines(grid, chartDec);
  return grid;
}

// The polar grid with every dot of every line projected.
ChartGrid everyDotPolarGrid(double chartRa, double chartDec) {
  const PolarChartFrame frame = makePolarChartFrame(chartRa, chartDec);
  ChartGrid grid;
  for (int dec = 85; dec > 50; dec -= 5) {
    const float stepHours = 0.5f / static_cast<float>(90 - dec);
    std::vector<PixelPoint> points;
    for (float ra = 0; ra < 24; ra += stepHours) points.push_back(projectPolarChart(ra, dec, frame));
    GridLine line = traceEveryDot(GridLineKind::Declination, dec, points, Side::None);
    if (!line.dots.empty()) grid.lines.push_back(line);
  }
  for (int hour = 0; hour < 24; ++hour) {
    std::vector<PixelPoint> points;
    for (float dec = 85; dec > 55; dec -= 0.1f) points.push_back(projectPolarChart(hour, dec, frame));
    GridLine line = traceEveryDot(GridLineKind::RightAscension, hour, points, Side::Bottom);
    if (!line.dots.empty()) grid.lines.push_back(line);
  }
  labelPolarHourLines(grid);
  return grid;
}

void expectSameLabel(const std::optional<GridLabel>& got, const std::optional<GridLabel>& want,
                     const std::string& where) {
  ASSERT_EQ(got.has_value(), want.has_value()) << where;
  if (!want) return;
  EXPECT_EQ(got->row, want->row) << where;
  EXPECT_EQ(got->column, want->column) << where;
  EXPECT_EQ(got->text, want->text) << where;
}

void expectSameGrid(const ChartGrid& got, const ChartGrid& want, const std::string& where) {
  ASSERT_EQ(got.lines.size(), want.lines.size()) << where;
  for (std::size_t i = 0; i < want.lines.size(); ++i) {
    const GridLine& g = got.lines[i];
    const GridLine& w = want.lines[i];
    const std::string line = where + " line " + std::to_string(w.value);
    ASSERT_EQ(g.kind, w.kind) << line;
    ASSERT_EQ(g.value, w.value) << line;
    EXPECT_TRUE(g.dots == w.dots) << line << ": " << g.dots.size() << " dots, not " << w.dots.size();
    EXPECT_EQ(g.labelEdgeDot.has_value(), w.labelEdgeDot.has_value()) << line;
    if (g.labelEdgeDot && w.labelEdgeDot) {
      EXPECT_TRUE(*g.labelEdgeDot == *w.labelEdgeDot) << line;
    }
    expectSameLabel(g.label, w.label, line);
  }
}

// Chart centres round the whole sky: every half hour (where lines meet the
// reference meridian or lie exactly 12 hours from it) and between them, at
// every 5 degrees of declination, at the reach limits of the lines and
// beside the equator and the poles.
TEST(ChartGrid, StereographicGridEqualsTheGridOfEveryDot) {
  std::vector<double> decs = {-89.9, -75.1, -35.1, -35, -34.9, -0.4, 0.4, 34.9, 35, 35.1, 75.1, 89.9};
  for (int dec = -85; dec <= 85; dec += 5) decs.push_back(dec);
  std::vector<double> ras = {-1.5, 24.7, 23.999};
  for (int half = 0; half < 48; ++half) ras.push_back(half * 0.5);
  for (int hour = 0; hour < 24; ++hour) ras.push_back(hour + 0.3);
  int dots = 0;
  for (double dec : decs) {
    for (double ra : ras) {
      const ChartGrid want = everyDotGrid(ra, dec);
      dots += want.dotCount();
      expectSameGrid(stereographicChartGrid(ra, dec), want, std::to_string(ra) + "h " + std::to_string(dec));
    }
  }
  EXPECT_GT(dots, 0);
}

// Polar charts round the pole in both hemispheres, from just beyond 75
// degrees, where the pole is drawn farthest from the middle, to the pole
// and past it.
TEST(ChartGrid, PolarGridEqualsTheGridOfEveryDot) {
  const double distances[] = {14.9, 14, 12, 10, 7.5, 5, 2, 0.9, 0, -3.33};
  int dots = 0;
  for (double distance : distances) {
    for (double sign : {1.0, -1.0}) {
      for (int step = 0; step < 72; ++step) {
        const double ra = step / 3.0;
        const double dec = sign * (90 - distance);
        const ChartGrid want = everyDotPolarGrid(ra, dec);
        dots += want.dotCount();
        expectSameGrid(polarChartGrid(ra, dec), want, std::to_string(ra) + "h " + std::to_string(dec));
      }
    }
  }
  EXPECT_GT(dots, 0);
}

}  // namespace
}  // namespace noctavel
