#pragma once
// The symbols of the Sun, the Moon and the planets: the Sun a yellow disc
// (in a ring when small),
// the Moon a white disc lit on the Sun's side as its phase is, a planet a
// small light-magenta ring with a cross. On the main chart they are of a
// fixed size; in the telescope views the Sun and Moon are drawn at their
// apparent size, and a planet whose disc is bigger than its symbol as a
// light-magenta disc lit as its phase is.

#include <functional>
#include <vector>

#include "chart/projection_constants.h"
#include "screen/screen.h"
#include "sky/solar_system.h"

namespace noctavel {

inline constexpr int kSunColour = 14;
inline constexpr int kMoonColour = 15;
inline constexpr int kMoonDarkColour = 8;
inline constexpr int kPlanetColour = 13;

// Where a body was drawn, for a click to find it.
struct PlottedBody {
  SolarSystemBody body = SolarSystemBody::Sun;
  PixelPoint at;
};

struct BodySymbol {
  PixelPoint centre;
  double radius = 4;        // pixels of a disc (Sun, Moon)
  double sunwardX = 1;      // unit direction towards the Sun on the screen
  double sunwardY = 0;
};

// Draws the symbol where `inside` allows.
void drawBodySymbol(Screen& screen, const BodyState& state, const BodySymbol& symbol,
                    const std::function<bool(int x, int y)>& inside);

// Whether the pixel (dx, dy) from the centre of a disc of `radius` is lit,
// the Sun towards (sunwardX, sunwardY) and `litFraction` of the disc lit.
bool moonPixelLit(double dx, double dy, double radius, double sunwardX, double sunwardY, double litFraction);

}  // namespace noctavel
