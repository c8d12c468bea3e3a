#include "chart/telescope_walk.h"

#include <algorithm>

namespace noctavel {

double reachWithSpare(double reach) { return reach + 0.01 + reach / 100.0; }

DecRange decRangeAround(double centreDec, double reach) {
  const double spared = reachWithSpare(reach);
  return {centreDec - spared, centreDec + spared};
}

DecSlice polarDecSlice(float refDec, float fieldDegrees, PanelCode code) {
  DecSlice slice;
  slice.descending = refDec >= 0.0f;
  if (slice.descending) {
    // At refDec 85 and field 10 the start is held to 90, and the finder's end is 80.
    slice.startDec = std::min(refDec + fieldDegrees, 90.0f);
    slice.endDec = refDec - (code == PanelCode::Finder ? fieldDegrees / 2.0f : fieldDegrees);
  } else {
    slice.startDec = std::max(refDec - fieldDegrees, -90.0f);
    slice.endDec = refDec + fieldDegrees;
  }
  return slice;
}

}  // namespace noctavel
