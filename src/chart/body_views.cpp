#include "chart/body_views.h"

#include <cmath>
#include <ctime>
#include <vector>

#include "chart/body_symbols.h"
#include "chart/field_panel.h"
#include "chart/sky_overlay_mapping.h"
#include "chart/telescope_walk.h"
#include "sky/observing_time.h"
#include "sky/sky_page_line.h"

namespace noctavel {

const std::array<BodyState, 9>& currentBodies(Program& program) {
  SkyBodiesCache& cache = program.skyBodies;
  const std::int64_t instant =
      skyInstant(program.site, program.reproducibleTime, static_cast<std::int64_t>(std::time(nullptr)));
  const std::int64_t minute = instant / 60;
  const ObservingSite& site = program.site.site;
  if (!cache.valid || cache.minute != minute || cache.site.latitude != site.latitude ||
      cache.site.longitude != site.longitude || cache.site.elevation != site.elevation) {
    cache.states = bodyStatesForDrawing(julianDay(instant), site);
    cache.minute = minute;
    cache.site = site;
    cache.valid = true;
  }
  return cache.states;
}

void bodyPassInView(Program& program, const FieldPanel& panel) {
  const std::array<BodyState, 9>& bodies = currentBodies(program);
  const ScopeSetup& setup = program.scopes;
  const BodyState& sun = bodies[0];
  const PixelPoint circle{panel.circleCentre.x, screenY(panel.code, panel.circleCentre.y)};
  auto toScreen = [&](const EquatorialPosition& position) {
    PixelPoint p = projectFieldView(position.raHours, position.decDegrees, panel.view);
    p = orientFieldPoint(panel.code, p, setup.finderOrientation, setup.mainOrientation);
    return PixelPoint{p.x, screenY(panel.code, p.y)};
  };
  const auto inside = [&](int x, int y) { return !outsideFieldCircle(x, y, circle.x, circle.y); };
  // The farthest first, so that the Moon and the inner planets stay on top.
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
    const BodyState& state = *it;
    const double radius = viewRadiusPixels(panel.view, state.diameterArcsec / 3600.0 / 2.0);
    const PixelPoint at = toScreen(state.topocentric);
    const double reach = std::hypot(at.x - circle.x, at.y - circle.y);
    if (!(reach <= kFieldCircleRadius + std::fmax(radius, 4.0))) continue;
    BodySymbol symbol{at, radius, 1, 0};
    if (state.body != SolarSystemBody::Sun) {
      const PixelPoint sunward = toScreen(pointTowards(state.topocentric, sun.topocentric, 0.01 + state.diameterArcsec / 3600.0));
      const double dx = sunward.x - at.x, dy = sunward.y - at.y, length = std::hypot(dx, dy);
      if (length > 0) symbol = {at, radius, dx / length, dy / length};
    }
    // The Sun and Moon at least a small disc however wide the field.
    if (state.body == SolarSystemBody::Sun || state.body == SolarSystemBody::Moon) symbol.radius = std::fmax(radius, 2.0);
    drawBodySymbol(program.screen, state, symbol, inside);
    if (inside(at.x, at.y)) program.viewBodies.push_back({state.body, at});
  }
}

}  // namespace noctavel
