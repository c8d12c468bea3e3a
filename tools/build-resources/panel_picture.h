#pragma once
// The telescope panel picture ("scopes.grh"): a black field of view framed
// like an eyepiece, on the dark grey of the chart screen. The program draws
// it at (380, 0) for the finder and at (380, 201) for the main telescope.

#include "screen/image_block.h"

namespace noctavel::resources {

namespace panel {
inline constexpr int kLeft = 380;
inline constexpr int kFinderTop = 0;
inline constexpr int kMainTop = 201;
inline constexpr int kWidth = 260;
inline constexpr int kHeight = 201;
inline constexpr int kFieldCentreX = 500;
inline constexpr int kFinderCentreY = 100;
inline constexpr int kMainCentreY = 300;
// Every pixel this close to a field centre is black.
inline constexpr double kFieldRadius = 95.0;
}  // namespace panel

ImageBlock telescopePanelPicture();

}  // namespace noctavel::resources
