#include "chart/sky_overlay_mapping.h"

#include "sky/sky_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace noctavel {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180.0;
// Positions mapped beyond this margin round the chart are not drawn: far
// enough to join segments that leave the chart, near enough to keep out
// the stereographic form's far side.
constexpr int kMargin = 400;

// The point a fraction f of the way from a to b along the great circle
// between them, `angle` radians long (not zero).
EquatorialPosition alongGreatCircle(const SkyVector& a, const SkyVector& b, double angle, double f) {
  const double sine = std::sin(angle);
  const double wa = std::sin((1 - f) * angle) / sine, wb = std::sin(f * angle) / sine;
  return positionOfVector({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z});
}

}  // namespace

MainChartMapping mainChartMapping(const ChartView& chart) {
  MainChartMapping mapping;
  mapping.polar = std::fabs(chart.chartDec) > 75;
  if (mapping.polar) {
    double ra = chart.chartRa < 0 ? chart.chartRa + 24 : chart.chartRa;
    mapping.polarFrame = makePolarChartFrame(ra, chart.chartDec);
  } else {
    mapping.stereographic = mainChartFrame(chart.chartRaDrawn, chart.chartDec);
  }
  return mapping;
}

std::optional<PixelPoint> mainChartPixel(const MainChartMapping& mapping, const EquatorialPosition& position) {
  // The polar form maps the distance from its own pole; a place beyond the
  // equator would land mirrored among the chart's own stars.
  if (mapping.polar && (position.decDegrees < 0) == mapping.polarFrame.northern) return std::nullopt;
  if (!mapping.polar) {
    // The stereographic chart shows a 30-degree field: anything more than a
    // right angle from its reference is on the far side.
    const StereographicFrame& f = mapping.stereographic;
    const double cosDistance =
        std::sin(position.decDegrees * kRadians) * std::sin(f.refDec * kRadians) +
        std::cos(position.decDegrees * kRadians) * std::cos(f.refDec * kRadians) *
            std::cos((position.raHours - f.refRa) * 15 * kRadians);
    if (cosDistance < 0.2) return std::nullopt;
  }
  const PixelPoint p = mapping.polar ? projectPolarChart(position.raHours, position.decDegrees, mapping.polarFrame)
                                     : projectStereographic(position.raHours, position.decDegrees, mapping.stereographic);
  using I = ChartInterior;
  if (p.x < I::kLeft - kMargin || p.x > I::kRight + kMargin || p.y < I::kTop - kMargin || p.y > I::kBottom + kMargin)
    return std::nullopt;
  return p;
}

std::vector<EquatorialPosition> densifiedPolyline(const std::vector<EquatorialPosition>& points,
                                                  double maxStepDegrees) {
  std::vector<EquatorialPosition> out;
  if (points.empty()) return out;
  out.push_back(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    const SkyVector a = unitVectorOf(points[i - 1]), b = unitVectorOf(points[i]);
    const double angle = angleBetween(a, b);
    const int steps = std::max(1, static_cast<int>(std::ceil(angle / kRadians / maxStepDegrees)));
    if (std::sin(angle) >= 1e-12)
      for (int k = 1; k < steps; ++k) out.push_back(alongGreatCircle(a, b, angle, static_cast<double>(k) / steps));
    out.push_back(points[i]);
  }
  return out;
}

EquatorialPosition pointTowards(const EquatorialPosition& from, const EquatorialPosition& to, double degrees) {
  const SkyVector a = unitVectorOf(from), b = unitVectorOf(to);
  const double angle = angleBetween(a, b);
  if (angle < 1e-9) return from;
  return alongGreatCircle(a, b, angle, std::fmin(degrees * kRadians, angle) / angle);
}

void dottedSegment(PixelPoint a, PixelPoint b, int spacing, int& phase, std::vector<PixelPoint>& dots) {
  // Bresenham's walk, keeping every spacing-th pixel that lies on the chart.
  int x = a.x, y = a.y;
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int error = dx + dy;
  while (true) {
    if (phase++ % spacing == 0 && insideMainChart({x, y})) dots.push_back({x, y});
    if (x == b.x && y == b.y) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

}  // namespace noctavel
