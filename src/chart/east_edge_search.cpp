#include "chart/east_edge_search.h"

namespace noctavel {

namespace {

constexpr int kEdgeColumn = 0;   // the search ends once x <= this
constexpr int kTopRow = 0;       // northern charts hunt this row
constexpr int kBottomRow = 325;  // southern charts hunt this row
constexpr float kRaStep = 0.1f;  // hours a step
constexpr float kDecStep = 2.0f; // degrees a step

}  // namespace

EastEdge searchEastEdge(const StereographicFrame& frame, double chartRa, double chartDec) {
  EastEdge result;
  result.ra = chartRa;
  result.dec = static_cast<float>(chartDec);
  const float decStep = result.dec >= 0.0f ? kDecStep : -kDecStep;
  const bool northern = chartDec >= 0.0;
  PixelPoint p{0, 0};
  do {
    ++result.steps;
    result.ra += p.x >= kEdgeColumn ? kRaStep : -kRaStep;
    if (northern) {
      result.dec += p.y >= kTopRow ? decStep : -decStep;
    } else if (p.y < kBottomRow) {
      result.dec += decStep;
    } else if (p.y > kBottomRow) {
      result.dec -= decStep;
    }
    if (result.ra - chartRa >= 24.0) {
      result.ra = chartRa + 24.0;
      result.fullCircle = true;
      break;
    }
    p = projectStereographic(result.ra, result.dec, frame);
  } while (p.x > kEdgeColumn);
  return result;
}

}  // namespace noctavel
