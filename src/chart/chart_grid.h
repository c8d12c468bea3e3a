#pragma once
// The main chart's coordinate grid as pixels: every declination line (each
// 5 degrees) and right-ascension line (each half hour, each hour on a polar
// chart) that crosses the chart, as the dots of a dotted line, and the labels
// that name them. Mapping only: the plotters keep the dots that fall on black
// pixels and print the labels.

#include <optional>
#include <string>
#include <vector>

#include "chart/projection_constants.h"

namespace noctavel {

// The chart's black interior, inside its frame: the only place for dots.
struct ChartInterior {
  static constexpr int kLeft = 1;
  static constexpr int kRight = 349;
  static constexpr int kTop = 10;
  static constexpr int kBottom = 332;
  static bool contains(PixelPoint p) { return p.x >= kLeft && p.x <= kRight && p.y >= kTop && p.y <= kBottom; }
};

// A label as printed: text-grid row and column of its first character.
struct GridLabel {
  int row = 0;
  int column = 0;
  std::string text;
};

enum class GridLineKind { Declination, RightAscension };

struct GridLine {
  GridLineKind kind = GridLineKind::Declination;
  double value = 0.0;            // degrees or hours
  std::vector<PixelPoint> dots;  // inside the chart, in drawing order
  // The dot where the line meets the edge its label belongs to: the
  // right-hand edge for declinations; for right ascensions the bottom edge,
  // or on a southern stereographic chart the top edge.
  std::optional<PixelPoint> labelEdgeDot;
  std::optional<GridLabel> label;  // absent where labels would crowd
};

struct ChartGrid {
  std::vector<GridLine> lines;
  int dotCount() const;
};

// Right-ascension labels sit in these text columns, below or above the chart.
inline constexpr int kFirstLabelColumn = 2;
inline constexpr int kLastLabelColumn = 47;
// Declination labels sit in this column, right of the chart.
inline constexpr int kDeclinationLabelColumn = 45;

// The stereographic chart whose reference point (its western edge) is
// (chartRaDrawn, chartDec).
ChartGrid stereographicChartGrid(double chartRaDrawn, double chartDec);
// Its right-ascension labels, on the lines traced with their labelEdgeDot:
// below a northern chart, above a southern one.
void labelStereographicHourLines(ChartGrid& grid, double chartDec);
// The polar chart centred on (chartRa, chartDec).
ChartGrid polarChartGrid(double chartRa, double chartDec);
// Its right-ascension labels, below the chart.
void labelPolarHourLines(ChartGrid& grid);

}  // namespace noctavel
