#pragma once
// The reflex-sight rings on the main chart: circles on the sky of the sizes
// the set-up names (degrees across) round the views' centre, mapped through
// the chart's own projection, as dots. Pure mapping, no drawing.

#include <vector>

#include "chart/sky_overlay_mapping.h"
#include "sky/sky_polylines.h"

namespace noctavel {

// The rings' own colour on the main chart: light cyan, which no star, grid
// dot, overlay or body takes (only the grid's labels are printed in it), and
// which prints.
inline constexpr int kReflexRingColour = 11;
// Pixels from one dot of a ring to the next.
inline constexpr int kReflexRingSpacing = 3;

// The sky circle of `radiusDegrees` round `centre`, in `points` steps.
std::vector<EquatorialPosition> skyCircle(const EquatorialPosition& centre, double radiusDegrees, int points);

// The dots of every ring (sizes in degrees across) on the chart.
std::vector<PixelPoint> reflexRingDots(const MainChartMapping& mapping, const EquatorialPosition& centre,
                                       const std::vector<float>& sizes);

// Each ring as a closed sky line, for the drawings that trace it whole.
std::vector<SkyPolyline> reflexRingLines(const EquatorialPosition& centre, const std::vector<float>& sizes);

}  // namespace noctavel
