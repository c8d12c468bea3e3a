#include "chart/chart_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "chart/grid_reach.h"
#include "chart/polar_projection.h"
#include "chart/stereographic_projection.h"
#include "common/number_text.h"

namespace noctavel {

namespace {

enum class Edge { None, Left, Right, Top, Bottom };

// Which edge a point just outside the chart lies beyond; none at a corner.
Edge edgeBeyond(PixelPoint outside) {
  using I = ChartInterior;
  if (outside.x >= I::kLeft && outside.x <= I::kRight) {
    if (outside.y < I::kTop) return Edge::Top;
    if (outside.y > I::kBottom) return Edge::Bottom;
  }
  if (outside.y >= I::kTop && outside.y <= I::kBottom) {
    if (outside.x < I::kLeft) return Edge::Left;
    if (outside.x > I::kRight) return Edge::Right;
  }
  return Edge::None;
}

// Follows a line through its projected points: keeps the ones inside the
// chart (each pixel once in a row) and notes where it crosses labelEdge.
GridLine traceLine(GridLineKind kind, double value, const std::vector<PixelPoint>& points, Edge labelEdge) {
  GridLine line;
  line.kind = kind;
  line.value = value;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PixelPoint p = points[i];
    const bool inside = ChartInterior::contains(p);
    if (inside && (line.dots.empty() || !(line.dots.back() == p))) line.dots.push_back(p);
    if (labelEdge == Edge::None || i == 0 || line.labelEdgeDot) continue;
    const PixelPoint previous = points[i - 1];
    if (inside == ChartInterior::contains(previous)) continue;
    const PixelPoint in = inside ? p : previous;
    const PixelPoint out = inside ? previous : p;
    if (edgeBeyond(out) == labelEdge) line.labelEdgeDot = in;
  }
  return line;
}

void keepCrossingLines(ChartGrid& grid, GridLine line) {
  if (!line.dots.empty()) grid.lines.push_back(std::move(line));
}

// The text of a right-ascension line's label on a stereographic chart:
// hours and minutes ("22h30m"), a whole hour without its minutes ("5h").
std::string stereographicHourText(double hours) {
  long minutes = std::lround(hours * 60);
  minutes = ((minutes % (24 * 60)) + 24 * 60) % (24 * 60);
  std::string text = std::to_string(minutes / 60) + "h";
  if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "m";
  return text;
}

bool multipleOf(double value, double step) {
  const double n = value / step;
  return std::fabs(n - std::round(n)) < 1e-6;
}

// Right-ascension labels along one text row, centred on the lines they name.
// The labelled lines are every line at a multiple of the smallest step whose
// labels all fit the row with a blank between neighbours; lines off that
// step stay unlabelled, so the labels never run into each other.
void labelHourLines(ChartGrid& grid, int row, const std::vector<double>& steps,
                    const std::function<std::string(double)>& text) {
  struct Candidate {
    GridLine* line;
    GridLabel label;
  };
  std::vector<Candidate> candidates;
  for (GridLine& line : grid.lines) {
    if (line.kind != GridLineKind::RightAscension || !line.labelEdgeDot) continue;
    GridLabel label{row, 0, text(line.value)};
    const double width = static_cast<double>(label.text.size()) * 8.0;
    label.column = rnd((line.labelEdgeDot->x + 0.5 - width / 2) / 8.0) + 1;
    const int last = label.column + static_cast<int>(label.text.size()) - 1;
    if (label.column < kFirstLabelColumn || last > kLastLabelColumn) continue;
    candidates.push_back({&line, label});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.label.column < b.label.column; });
  for (std::size_t s = 0; s < steps.size(); ++s) {
    std::vector<const Candidate*> chosen;
    bool crowded = false;
    for (const Candidate& c : candidates) {
      if (!multipleOf(c.line->value, steps[s])) continue;
      if (!chosen.empty()) {
        const GridLabel& before = chosen.back()->label;
        if (c.label.column <= before.column + static_cast<int>(before.text.size())) {
          crowded = true;  // no blank between the two
          continue;
        }
      }
      chosen.push_back(&c);
    }
    // The widest step keeps what fits even when two of its labels collide.
    if (crowded && s + 1 < steps.size()) continue;
    for (const Candidate* c : chosen) c->line->label = c->label;
    return;
  }
}

}  // namespace

int ChartGrid::dotCount() const {
  int count = 0;
  for (const GridLine& line : lines) count += static_cast<int>(line.dots.size());
  return count;
}

ChartGrid stereographicChartGrid(double chartRaDrawn, double chartDec) {
  const StereographicFrame frame = mainChartFrame(chartRaDrawn, chartDec);
  const ChartCap cap = chartCap(frame);
  ChartGrid grid;
  // The chart's western edge is the reference meridian, drawn straight up
  // x = 350: everything west of it lies right of the chart, so only the 12
  // hours east of it can show.
  //
  // Declination lines, west to east from that edge, a dot every 0.15
  // degrees of the parallel. Each is labelled where it meets the edge. Only
  // the dots in the cap round the reference are projected.
  constexpr double kDotArc = 0.15;  // degrees between dots
  // The chart spans about 28 degrees of declination round chartDec: lines
  // and stretches of line more than 35 degrees away never reach it.
  constexpr double kReach = 35.0;
  for (int dec = -85; dec <= 85; dec += 5) {
    if (std::fabs(dec - chartDec) > kReach) continue;
    const DeclinationTerms parallel = declinationTerms(dec);
    const double hoursInCap = parallelHoursInCap(cap, parallel);
    if (hoursInCap < 0) continue;
    const double stepHours = kDotArc / 15.0 / std::cos(dec * M_PI / 180.0);
    std::vector<PixelPoint> points;
    // The chart is 30 degrees of arc across: along a parallel that is
    // 30 / cos(dec) degrees of right ascension, traced here with room to spare.
    const double spanHours = std::min(12.0, 45.0 / 15.0 / std::cos(dec * M_PI / 180.0));
    for (double ra = chartRaDrawn - stepHours; ra < chartRaDrawn + spanHours; ra += stepHours) {
      if (std::fabs(ra - chartRaDrawn) <= hoursInCap) points.push_back(projectStereographic(ra, parallel, frame));
    }
    GridLine line = traceLine(GridLineKind::Declination, dec, points, Edge::Right);
    if (line.labelEdgeDot) {
      const int row = line.labelEdgeDot->y / 8 + 1;
      line.label = GridLabel{row, kDeclinationLabelColumn, numberText(static_cast<float>(dec))};
    }
    keepCrossingLines(grid, std::move(line));
  }
  // Right-ascension lines, south to north up to 80 degrees from the equator,
  // where they would crowd into the pole. A northern chart labels them below
  // the chart, a southern one above it.
  const bool northern = chartDec >= 0;
  for (int half = 0; half < 48; ++half) {
    const double ra = half * 0.5;
    const double east = std::fmod(std::fmod(ra - chartRaDrawn, 24.0) + 24.0, 24.0);
    if (east > 12) continue;
    const HourAngleTerms meridian = hourAngleTerms(ra, frame);
    const DeclinationSpan inCap = meridianInCap(cap, meridian);
    if (inCap.empty()) continue;
    std::vector<PixelPoint> points;
    // The same dots as a trace from -80, begun where the chart comes near.
    const double first = -80 + std::max(0.0, std::ceil((chartDec - kReach + 80) / kDotArc)) * kDotArc;
    for (double dec = first; dec <= 80 && dec <= chartDec + kReach; dec += kDotArc)
      if (inCap.holds(dec)) points.push_back(projectStereographic(meridian, declinationTerms(dec), frame));
    keepCrossingLines(grid,
                      traceLine(GridLineKind::RightAscension, ra, points, northern ? Edge::Bottom : Edge::Top));
  }
  labelStereographicHourLines(grid, chartDec);
  return grid;
}

void labelStereographicHourLines(ChartGrid& grid, double chartDec) {
  labelHourLines(grid, chartDec >= 0 ? 43 : 1, {0.5, 1, 2, 3, 4, 6, 12}, stereographicHourText);
}

ChartGrid polarChartGrid(double chartRa, double chartDec) {
  const PolarChartFrame frame = makePolarChartFrame(chartRa, chartDec);
  const ChartDisc disc = chartDisc();
  ChartGrid grid;
  // Declination circles from 85 to 55 degrees, a dot every 1.4 pixels. Only
  // the dots in the disc round the chart are projected.
  for (int dec = 85; dec > 50; dec -= 5) {
    const float stepHours = 0.5f / static_cast<float>(90 - dec);
    const HourArc inDisc = polarCircleInDisc(disc, frame, (90 - dec) * geometry::kPolarChartPixelsPerDegree);
    std::vector<PixelPoint> points;
    for (float ra = 0; ra < 24; ra += stepHours)
      if (inDisc.holds(ra)) points.push_back(projectPolarChart(ra, dec, frame));
    keepCrossingLines(grid, traceLine(GridLineKind::Declination, dec, points, Edge::None));
  }
  // Right-ascension lines each hour, from 85 degrees out to 55, labelled
  // below the chart where they leave it.
  for (int hour = 0; hour < 24; ++hour) {
    const DistanceSpan inDisc = polarMeridianInDisc(disc, frame, hour * M_PI / 12.0);
    std::vector<PixelPoint> points;
    for (float dec = 85; dec > 55; dec -= 0.1f)
      if (inDisc.holds((90.0 - dec) * geometry::kPolarChartPixelsPerDegree))
        points.push_back(projectPolarChart(hour, dec, frame));
    keepCrossingLines(grid, traceLine(GridLineKind::RightAscension, hour, points, Edge::Bottom));
  }
  labelPolarHourLines(grid);
  return grid;
}

void labelPolarHourLines(ChartGrid& grid) {
  labelHourLines(grid, 43, {1, 2, 3, 4, 6, 12},
                 [](double hour) { return withoutLeadingBlank(numberText(static_cast<float>(hour))); });
}

}  // namespace noctavel
