#include "chart/east_edge_search.h"

namespace noctavel {

EastEdge searchEastEdge(const StereographicFrame& frame, PixelPoint startPixel, double startRa, double startDec,
                        const EastEdgeConstants& edge, double chartDec, const SearchSpinner& spinner) {
  EastEdge result;
  result.ra = startRa;
  result.dec = static_cast<float>(startDec);
  const float dir = result.dec >= 0.0f ? 1.0f : -1.0f;
  const float raStep = 0.1f * edge.step;
  const float decStep = 2.0f * dir * edge.step;
  const bool northern = chartDec >= 0.0;
  PixelPoint p = startPixel;
  do {
    if (spinner) spinner();
    ++result.steps;
    result.ra += p.x >= edge.xEdge ? raStep : -raStep;
    if (northern) {
      result.dec += p.y >= edge.topEdge ? decStep : -decStep;
    } else if (p.y < edge.bottomEdge) {
      result.dec += decStep;
    } else if (p.y > edge.bottomEdge) {
      result.dec -= decStep;
    }
    if (result.ra - startRa >= 24.0) {
      result.ra = startRa + 24.0;
      result.fullCircle = true;
      break;
    }
    p = projectStereographic(result.ra, result.dec, frame);
  } while (p.x > edge.xEdge);
  return result;
}

}  // namespace noctavel
