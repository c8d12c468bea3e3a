#include "planisphere_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "chart/planisphere.h"
#include "chart/star_symbol.h"
#include "map_text.h"
#include "screen/framebuffer.h"

namespace noctavel::resources {

namespace {
constexpr int kGridColour = 8;       // dark grey, as the main chart's grid
constexpr int kRimColour = 3;        // cyan: the celestial equator
constexpr int kHourColour = 14;      // yellow
constexpr int kDeclinationColour = 7;
constexpr int kTitleColour = 11;
constexpr double kRimRadius = 90.0 / planisphere::kDegreesPerPixel;  // 160 pixels
constexpr double kDotSpacing = 3.0;                                  // pixels between grid dots

enum class Hemisphere { North, South };

MapPoint mapPoint(Hemisphere h, double ra, double dec) {
  return h == Hemisphere::North ? northMapPoint(ra, dec) : southMapPoint(ra, dec);
}

// Declination at a polar distance on a map.
double declinationAt(Hemisphere h, double polarDistance) {
  return h == Hemisphere::North ? 90.0 - polarDistance : polarDistance - 90.0;
}

int rnd(double v) { return static_cast<int>(std::nearbyint(v)); }

void dot(Framebuffer& screen, MapPoint p, int colour) { screen.setPixel(rnd(p.x), rnd(p.y), colour); }

void drawGrid(Framebuffer& screen, Hemisphere h) {
  // Declination circles every 10 degrees, dotted.
  for (int distance = 10; distance < 90; distance += 10) {
    const double radius = distance / planisphere::kDegreesPerPixel;
    const int dots = static_cast<int>(2 * std::numbers::pi * radius / kDotSpacing);
    for (int i = 0; i < dots; ++i) dot(screen, mapPoint(h, 24.0 * i / dots, declinationAt(h, distance)), kGridColour);
  }
  // Hour lines from 10 degrees off the pole to the equator, dotted.
  for (int hour = 0; hour < 24; ++hour) {
    for (double radius = 10 / planisphere::kDegreesPerPixel; radius < kRimRadius; radius += kDotSpacing) {
      dot(screen, mapPoint(h, hour, declinationAt(h, radius * planisphere::kDegreesPerPixel)), kGridColour);
    }
  }
  const MapPoint pole = mapPoint(h, 0, declinationAt(h, 0));
  screen.drawLine(rnd(pole.x) - 2, rnd(pole.y), rnd(pole.x) + 2, rnd(pole.y), kGridColour);
  screen.drawLine(rnd(pole.x), rnd(pole.y) - 2, rnd(pole.x), rnd(pole.y) + 2, kGridColour);
  screen.drawCircle(rnd(pole.x), rnd(pole.y), kRimRadius, kRimColour);
}

void drawLabels(Framebuffer& screen, Hemisphere h) {
  // Hour numbers just inside the equator.
  const double labelDistance = (kRimRadius - 14) * planisphere::kDegreesPerPixel;
  for (int hour = 0; hour < 24; ++hour) {
    const MapPoint p = mapPoint(h, hour, declinationAt(h, labelDistance));
    drawCentredLabel(screen, p.x, p.y, std::to_string(hour) + "h", kHourColour);
  }
  // Declination numbers beside the 3 h line.
  for (int distance = 30; distance < 90; distance += 30) {
    const int dec = rnd(declinationAt(h, distance));
    const MapPoint p = mapPoint(h, 2.6, dec);
    drawCentredLabel(screen, p.x, p.y, (dec > 0 ? "+" : "") + std::to_string(dec), kDeclinationColour);
  }
  const MapPoint pole = mapPoint(h, 0, declinationAt(h, 0));
  drawCentredLabel(screen, pole.x, 16, h == Hemisphere::North ? "NORTHERN SKY" : "SOUTHERN SKY", kTitleColour);
}

// The pixels of a star dot of each radius, drawn once with the program's own
// dot (circle outline, flood-filled from its centre) so that overlapping
// stars cannot leak into one another's fills.
class DotStamps {
public:
  DotStamps() {
    for (int radius = 0; radius <= 5; ++radius) {
      Framebuffer scratch;
      constexpr int c = 20;
      scratch.drawCircle(c, c, radius, 15);
      scratch.floodFill(c, c, 15, 15);
      for (int y = c - radius; y <= c + radius; ++y) {
        for (int x = c - radius; x <= c + radius; ++x) {
          if (scratch.pixel(x, y) == 15) offsets_[radius].push_back({x - c, y - c});
        }
      }
    }
  }

  void draw(Framebuffer& screen, int x, int y, StarDot dot) const {
    for (const auto& [dx, dy] : offsets_[std::clamp(dot.radius, 0, 5)]) screen.setPixel(x + dx, y + dy, dot.colour);
  }

private:
  std::array<std::vector<std::pair<int, int>>, 6> offsets_;
};

void drawStars(Framebuffer& screen, std::vector<BrightStar> stars) {
  // Faint stars first, so that bright ones stay whole where dots overlap.
  std::erase_if(stars, [](const BrightStar& s) { return s.magnitude > kPlanisphereMagnitudeLimit; });
  std::stable_sort(stars.begin(), stars.end(),
                   [](const BrightStar& a, const BrightStar& b) { return a.magnitude > b.magnitude; });
  const DotStamps stamps;
  for (const BrightStar& star : stars) {
    const StarDot dot = starSymbol(star.magnitude, star.spectral, 0);
    if (star.dec >= 0) {
      const MapPoint p = northMapPoint(star.ra, star.dec);
      stamps.draw(screen, rnd(p.x), rnd(p.y), dot);
    }
    if (star.dec <= 0) {
      const MapPoint p = southMapPoint(star.ra, star.dec);
      stamps.draw(screen, rnd(p.x), rnd(p.y), dot);
    }
  }
}
}  // namespace

PlanisphereHalves drawPlanispheres(const std::vector<BrightStar>& stars) {
  Framebuffer screen;
  screen.clear(0);
  drawGrid(screen, Hemisphere::North);
  drawGrid(screen, Hemisphere::South);
  drawStars(screen, stars);
  drawLabels(screen, Hemisphere::North);
  drawLabels(screen, Hemisphere::South);
  const int h = planisphere::kHalfHeight;
  return {screen.getImage(0, 0, Framebuffer::kWidth - 1, h - 1),
          screen.getImage(0, h, Framebuffer::kWidth - 1, 2 * h - 1)};
}

}  // namespace noctavel::resources
