#include "chart/body_views.h"

#include <cmath>
#include <ctime>
#include <vector>

#include "chart/body_symbols.h"
#include "chart/field_panel.h"
#include "chart/telescope_walk.h"
#include "sky/observing_time.h"
#include "sky/sky_page_line.h"

namespace noctavel {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180.0;

// The point `degrees` from `from` along the great circle towards `to`.
EquatorialPosition stepTowards(const EquatorialPosition& from, const EquatorialPosition& to, double degrees) {
  const double ra1 = from.raHours * 15 * kRadians, d1 = from.decDegrees * kRadians;
  const double ra2 = to.raHours * 15 * kRadians, d2 = to.decDegrees * kRadians;
  const double a[3] = {std::cos(d1) * std::cos(ra1), std::cos(d1) * std::sin(ra1), std::sin(d1)};
  const double b[3] = {std::cos(d2) * std::cos(ra2), std::cos(d2) * std::sin(ra2), std::sin(d2)};
  const double dot = std::fmax(-1.0, std::fmin(1.0, a[0] * b[0] + a[1] * b[1] + a[2] * b[2]));
  const double angle = std::acos(dot);
  if (angle < 1e-9) return from;
  const double f = std::fmin(degrees * kRadians, angle) / angle;
  const double wa = std::sin((1 - f) * angle) / std::sin(angle), wb = std::sin(f * angle) / std::sin(angle);
  const double v[3] = {wa * a[0] + wb * b[0], wa * a[1] + wb * b[1], wa * a[2] + wb * b[2]};
  double ra = std::atan2(v[1], v[0]) / kRadians / 15;
  if (ra < 0) ra += 24;
  return {ra, std::atan2(v[2], std::hypot(v[0], v[1])) / kRadians};
}

}  // namespace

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
      const PixelPoint sunward = toScreen(stepTowards(state.topocentric, sun.topocentric, 0.01 + state.diameterArcsec / 3600.0));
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
