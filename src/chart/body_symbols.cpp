#include "chart/body_symbols.h"

#include <cmath>

namespace noctavel {

bool moonPixelLit(double dx, double dy, double radius, double sunwardX, double sunwardY, double litFraction) {
  // Across the Sun's direction (u) and along the terminator (v): the lit
  // part ends at the ellipse u = -(2k - 1) sqrt(1 - v^2).
  const double u = (dx * sunwardX + dy * sunwardY) / radius;
  const double v = (-dx * sunwardY + dy * sunwardX) / radius;
  const double across = std::sqrt(std::fmax(0.0, 1 - v * v));
  return u >= -(2 * litFraction - 1) * across;
}

void drawBodySymbol(Screen& screen, const BodyState& state, const BodySymbol& symbol,
                    const std::function<bool(int x, int y)>& inside) {
  auto put = [&](int x, int y, int colour) {
    if (inside(x, y)) screen.setPixel(x, y, colour);
  };
  const int cx = symbol.centre.x, cy = symbol.centre.y;
  const bool disc = state.body == SolarSystemBody::Sun || state.body == SolarSystemBody::Moon || symbol.radius > 4;
  if (disc) {
    const int litColour = state.body == SolarSystemBody::Sun    ? kSunColour
                          : state.body == SolarSystemBody::Moon ? kMoonColour
                                                                : kPlanetColour;
    const double r = std::fmax(symbol.radius, 1.0);
    const int reach = static_cast<int>(std::ceil(r));
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        if (dx * dx + dy * dy > r * r) continue;
        const bool lit = state.body == SolarSystemBody::Sun ||
                         moonPixelLit(dx, dy, r, symbol.sunwardX, symbol.sunwardY, state.illuminatedFraction);
        put(cx + dx, cy + dy, lit ? litColour : kMoonDarkColour);
      }
    // A small Sun has a ring, so that it is not taken for a yellow star.
    if (state.body == SolarSystemBody::Sun && r <= 4)
      for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx) {
          const int d2 = dx * dx + dy * dy;
          if (d2 >= 36 && d2 <= 44) put(cx + dx, cy + dy, kSunColour);
        }
    return;
  }
  // A planet: a ring of radius 3 with a cross through it.
  for (int d = -4; d <= 4; ++d) {
    put(cx + d, cy, kPlanetColour);
    put(cx, cy + d, kPlanetColour);
  }
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const int d2 = dx * dx + dy * dy;
      if (d2 >= 6 && d2 <= 10) put(cx + dx, cy + dy, kPlanetColour);
    }
}

}  // namespace noctavel
