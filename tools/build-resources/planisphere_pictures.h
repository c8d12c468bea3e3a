#pragma once
// The two planispheres of the sky picker, drawn from the bright stars with
// the star dot rule, a dotted grid of right ascension and declination and
// hour labels. Together the halves form a 640 x 400 picture; "GRAPHIC5.GRP"
// holds rows 0-199 and "GRAPHIC6.GRP" rows 200-399.

#include <vector>

#include "bright_star_table.h"
#include "screen/image_block.h"

namespace noctavel::resources {

// Fainter stars would blur the constellations at 0.56 degrees a pixel.
inline constexpr float kPlanisphereMagnitudeLimit = 5.0f;

struct PlanisphereHalves {
  ImageBlock top;
  ImageBlock bottom;
};

PlanisphereHalves drawPlanispheres(const std::vector<BrightStar>& stars);

}  // namespace noctavel::resources
