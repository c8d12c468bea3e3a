#include "chart/chart_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "chart/plotted_tables.h"
#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"

namespace noctavel {
namespace {

struct Centre {
  double ra;
  double dec;
};

// Stereographic charts from the equator to the polar limit, in both
// hemispheres, across 0 hours and at the centres the grid used to fail at.
const Centre kStereographicCentres[] = {
    {5, 0},    {22, 75},  {0, 75},   {23, 10},  {0.5, 30}, {12, 45},  {3, 60},  {18, 70},  {22, -75},
    {6, -70},  {11, -60}, {0, -45},  {5, -30},  {0, -5},   {5, -0.4}, {8, -9.9}, {23.5, -15}, {-1.5, 23.33f},
};
// Polar charts from just beyond 75 degrees to the poles.
const Centre kPolarCentres[] = {{22, 75.1}, {0, 76},  {1, 80},   {6, 80},   {13, 85},  {0, 90},  {18, 93.33},
                                {11, -76},  {6, -80}, {11, -80}, {3, -85}, {0, -90}, {20, -93.33}};

std::string describe(const Centre& c) { return std::to_string(c.ra) + "h " + std::to_string(c.dec); }

// Whether a line crosses the chart, by sampling it finer than the grid does:
// clearly (more than 2 pixels inside the frame) or at all.
struct Crossing {
  bool clearly = false;
  bool atAll = false;
};
template <typename Project>
Crossing crossesChart(Project project, double from, double to, double step) {
  Crossing crossing;
  for (double t = from; t <= to; t += step) {
    const PixelPoint p = project(t);
    crossing.atAll |= ChartInterior::contains(p);
    crossing.clearly |= ChartInterior::contains({p.x - 2, p.y - 2}) && ChartInterior::contains({p.x + 2, p.y + 2});
  }
  return crossing;
}

// A line that clearly crosses the chart is drawn; one that does not cross
// it is not.
void expectDrawnWhenCrossing(bool drawn, Crossing crossing, const std::string& what) {
  if (crossing.clearly) {
    EXPECT_TRUE(drawn) << what << " crosses the chart but is not drawn";
  }
  if (!crossing.atAll) {
    EXPECT_FALSE(drawn) << what << " is drawn off the chart";
  }
}

// Checks what holds on every chart: each line once, within the sky, its dots
// inside the chart, the table big enough; labels apart from each other.
void checkCommonRules(const ChartGrid& grid, const std::string& where) {
  std::set<std::pair<int, double>> seen;
  for (const GridLine& line : grid.lines) {
    EXPECT_TRUE(seen.insert({static_cast<int>(line.kind), line.value}).second) << where << " twice: " << line.value;
    if (line.kind == GridLineKind::Declination) {
      EXPECT_LT(std::fabs(line.value), 90) << where;
      EXPECT_EQ(std::fmod(line.value, 5.0), 0.0) << where;
    } else {
      EXPECT_GE(line.value, 0) << where;
      EXPECT_LT(line.value, 24) << where;
    }
    EXPECT_FALSE(line.dots.empty()) << where;
    for (const PixelPoint& dot : line.dots) ASSERT_TRUE(ChartInterior::contains(dot)) << where;
  }
  EXPECT_LE(grid.dotCount(), GridDots::kEntries) << where << ": the dot table must hold the whole grid";

  // Labels on one row keep a blank between them.
  std::map<int, std::vector<std::pair<int, int>>> spans;
  for (const GridLine& line : grid.lines) {
    if (!line.label) continue;
    const GridLabel& label = *line.label;
    EXPECT_GE(label.column, 1) << where;
    EXPECT_LE(label.column + static_cast<int>(label.text.size()) - 1, kLastLabelColumn) << where;
    spans[label.row].push_back({label.column, label.column + static_cast<int>(label.text.size()) - 1});
  }
  for (auto& [row, list] : spans) {
    std::sort(list.begin(), list.end());
    for (std::size_t i = 1; i < list.size(); ++i) {
      EXPECT_GT(list[i].first, list[i - 1].second + 1) << where << ": labels touch on row " << row;
    }
  }
}

// The label's text centre lies on the column of its line's crossing.
void expectCentredOn(const GridLabel& label, int x, const std::string& where) {
  const double centre = 8.0 * (label.column - 1) + 4.0 * static_cast<double>(label.text.size());
  EXPECT_LE(std::fabs(centre - x), 8.0) << where << " " << label.text;
}

TEST(ChartGrid, StereographicChartsDrawEveryCrossingLineOnceAndLabelItAtTheLine) {
  for (const Centre& c : kStereographicCentres) {
    const std::string where = describe(c);
    const ChartGrid grid = stereographicChartGrid(c.ra, c.dec);
    checkCommonRules(grid, where);
    const StereographicFrame frame = mainChartFrame(c.ra, c.dec);
    std::map<std::pair<int, double>, const GridLine*> lines;
    for (const GridLine& line : grid.lines) lines[{static_cast<int>(line.kind), line.value}] = &line;

    for (int dec = -85; dec <= 85; dec += 5) {
      const auto parallel = [&](double ra) { return projectStereographic(ra, dec, frame); };
      const auto found = lines.find({static_cast<int>(GridLineKind::Declination), dec});
      expectDrawnWhenCrossing(found != lines.end(), crossesChart(parallel, c.ra - 12, c.ra + 12, 0.001),
                              where + " declination " + std::to_string(dec));
      if (found == lines.end()) continue;
      // The chart's western edge is the reference meridian: a line meeting it
      // is labelled on the text row where it meets it.
      const PixelPoint atEdge = projectStereographic(c.ra, dec, frame);
      if (atEdge.y >= ChartInterior::kTop && atEdge.y <= ChartInterior::kBottom) {
        ASSERT_TRUE(found->second->label) << where << " declination " << dec;
        EXPECT_EQ(found->second->label->row, atEdge.y / 8 + 1) << where << " declination " << dec;
        EXPECT_EQ(found->second->label->column, kDeclinationLabelColumn);
        EXPECT_EQ(found->second->label->text, (dec < 0 ? "" : " ") + std::to_string(dec)) << where;
      } else {
        EXPECT_FALSE(found->second->label) << where << " declination " << dec << " does not reach the label column";
      }
    }
    int labelled = 0;
    for (int half = 0; half < 48; ++half) {
      const double ra = half * 0.5;
      const auto meridian = [&](double dec) { return projectStereographic(ra, dec, frame); };
      const auto found = lines.find({static_cast<int>(GridLineKind::RightAscension), ra});
      expectDrawnWhenCrossing(found != lines.end(), crossesChart(meridian, -80, 80, 0.01),
                              where + " right ascension " + std::to_string(ra));
      if (found == lines.end() || !found->second->label) continue;
      ++labelled;
      const GridLine& line = *found->second;
      const int row = c.dec >= 0 ? 43 : 1;
      EXPECT_EQ(line.label->row, row) << where;
      // The line leaves the chart across the labelled edge at that dot.
      const int edgeY = c.dec >= 0 ? ChartInterior::kBottom : ChartInterior::kTop;
      EXPECT_LE(std::abs(line.labelEdgeDot->y - edgeY), 2) << where << " " << ra;
      expectCentredOn(*line.label, line.labelEdgeDot->x, where);
      const int hours = static_cast<int>(ra);
      EXPECT_EQ(line.label->text, std::to_string(hours) + "h" + (ra > hours ? "30m" : "")) << where;
    }
    EXPECT_GE(labelled, 2) << where << ": right-ascension lines are named";
  }
}

TEST(ChartGrid, PolarChartsDrawEveryCrossingLineOnceAndLabelTheHoursApart) {
  for (const Centre& c : kPolarCentres) {
    const std::string where = describe(c);
    const ChartGrid grid = polarChartGrid(c.ra, c.dec);
    checkCommonRules(grid, where);
    const PolarChartFrame frame = makePolarChartFrame(c.ra, c.dec);
    std::set<std::pair<int, double>> lines;
    for (const GridLine& line : grid.lines) lines.insert({static_cast<int>(line.kind), line.value});
    for (int dec = 55; dec <= 85; dec += 5) {
      const auto circle = [&](double ra) { return projectPolarChart(ra, dec, frame); };
      expectDrawnWhenCrossing(lines.count({static_cast<int>(GridLineKind::Declination), dec}) == 1,
                              crossesChart(circle, 0, 24, 0.001), where + " declination " + std::to_string(dec));
    }
    int labelled = 0;
    for (const GridLine& line : grid.lines) {
      if (line.kind != GridLineKind::RightAscension) continue;
      EXPECT_EQ(std::fmod(line.value, 1.0), 0.0) << where;
      if (!line.label) continue;
      ++labelled;
      EXPECT_EQ(line.label->row, 43);
      EXPECT_GE(line.labelEdgeDot->y, ChartInterior::kBottom - 2) << where;
      expectCentredOn(*line.label, line.labelEdgeDot->x, where);
      EXPECT_EQ(line.label->text, std::to_string(static_cast<int>(line.value))) << where;
    }
    for (int hour = 0; hour < 24; ++hour) {
      const auto meridian = [&](double dec) { return projectPolarChart(hour, dec, frame); };
      expectDrawnWhenCrossing(lines.count({static_cast<int>(GridLineKind::RightAscension), hour}) == 1,
                              crossesChart(meridian, 55.2, 85, 0.01), where + " hour " + std::to_string(hour));
    }
    EXPECT_GE(labelled, 2) << where;
  }
}

}  // namespace
}  // namespace noctavel
