#include "panel_picture.h"

#include <algorithm>
#include <cmath>

namespace noctavel::resources {

namespace {
constexpr int kChartGrey = 8;
constexpr int kBlack = 0;
constexpr int kSilver = 7;
constexpr int kWhite = 15;

// The picture serves both views, whose field centres sit one row apart
// within it.
struct FieldCentre {
  double x, y;
};
constexpr FieldCentre kFinderCentre{panel::kFieldCentreX - panel::kLeft, panel::kFinderCentreY - panel::kFinderTop};
constexpr FieldCentre kMainCentre{panel::kFieldCentreX - panel::kLeft, panel::kMainCentreY - panel::kMainTop};

constexpr double kStopEdge = panel::kFieldRadius + 0.5;  // half a pixel of slack
constexpr double kLipWidth = 1.5;
constexpr double kBezelWidth = 2.0;
constexpr double kRimWidth = 1.0;

// The colour of the bezel at (x, y), lit from the upper left: white where
// it faces the light, dark grey where it turns away, silver between, with a
// checkered step between two shades so that the turn looks gradual.
int bezelShade(int x, int y, double dx, double dy) {
  const double facing = (-dx - dy) / (std::hypot(dx, dy) * std::sqrt(2.0));
  const bool checker = (x + y) % 2 == 0;
  if (facing > 0.75) return kWhite;
  if (facing > 0.45) return checker ? kWhite : kSilver;
  if (facing > -0.45) return kSilver;
  if (facing > -0.75) return checker ? kChartGrey : kSilver;
  return kChartGrey;
}

int panelPixel(int x, int y) {
  const double dx = x - kFinderCentre.x, dy = y - kFinderCentre.y;
  // Distance from the short upright line joining the two centres: within
  // the field radius of either centre, and a smooth outline.
  const double nearestY = std::clamp<double>(y, kMainCentre.y, kFinderCentre.y);
  const double distance = std::hypot(x - kFinderCentre.x, y - nearestY);
  if (distance <= kStopEdge) return kBlack;                   // the field of view
  if (distance <= kStopEdge + kLipWidth) return kSilver;      // the field stop's edge
  if (distance <= kStopEdge + kLipWidth + kBezelWidth) return bezelShade(x, y, dx, dy);
  if (distance <= kStopEdge + kLipWidth + kBezelWidth + kRimWidth) return kBlack;  // the barrel's rim
  return kChartGrey;
}
}  // namespace

ImageBlock telescopePanelPicture() {
  ImageBlock block;
  block.width = panel::kWidth;
  block.height = panel::kHeight;
  block.pixels.resize(static_cast<std::size_t>(block.width) * block.height);
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) {
      block.pixels[static_cast<std::size_t>(y) * block.width + x] = static_cast<std::uint8_t>(panelPixel(x, y));
    }
  }
  return block;
}

}  // namespace noctavel::resources
