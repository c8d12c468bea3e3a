#include "chart/body_views.h"

#include <cmath>
#include <vector>

#include "chart/body_symbols.h"
#include "chart/field_panel.h"
#include "chart/sky_overlay_mapping.h"
#include "chart/telescope_walk.h"
#include "sky/observing_time.h"
#include "sky/planet_estimate.h"
#include "sky/sky_vector.h"

namespace noctavel {

namespace {

SkyBodiesCache& cacheForNow(const BodySky& sky) {
  SkyBodiesCache& cache = sky.cache;
  const std::int64_t instant = sky.clock.instant();
  const ObservingSite& site = sky.clock.site.site;
  if (!cache.valid || cache.minute != instant / 60 || cache.site.latitude != site.latitude ||
      cache.site.longitude != site.longitude || cache.site.elevation != site.elevation) {
    cache = {};
    cache.valid = true;
    cache.minute = instant / 60;
    cache.site = site;
    cache.julianDay = julianDay(instant);
    cache.earth = earthPlace(cache.julianDay);
  }
  return cache;
}

const BodyState& worked(SkyBodiesCache& cache, size_t i) {
  if (!cache.worked[i]) {
    const SolarSystemBody body = kSolarSystemBodies[i];
    const bool sunOrMoon = body == SolarSystemBody::Sun || body == SolarSystemBody::Moon;
    cache.states[i] = sunOrMoon ? bodyState(body, cache.julianDay, cache.site)
                                : planetStateForDrawing(body, cache.julianDay, cache.site, cache.earth);
    cache.worked[i] = true;
  }
  return cache.states[i];
}

// Whether the body's rough place rules it out of the cap, before its full
// series are worked out. The Moon's drawn place is the site's, up to its
// parallax from the rough one.
bool roughlyFarFrom(SolarSystemBody body, double julianDay, const EquatorialPosition& centre, double radiusDegrees) {
  switch (body) {
    case SolarSystemBody::Sun: return false;
    case SolarSystemBody::Moon:
      return degreesBetween(roughMoonPlace(julianDay), centre) >
             radiusDegrees + kRoughMoonErrorDegrees + kMoonLargestParallaxDegrees;
    default:
      return degreesBetween(roughPlanetPlace(body, julianDay), centre) > radiusDegrees + kRoughPlanetErrorDegrees;
  }
}

}  // namespace

std::vector<BodyState> bodiesNear(const BodySky& sky, const EquatorialPosition& centre, double radiusDegrees) {
  SkyBodiesCache& cache = cacheForNow(sky);
  std::vector<BodyState> near;
  for (size_t i = kSolarSystemBodies.size(); i-- > 0;) {
    const SolarSystemBody body = kSolarSystemBodies[i];
    if (!cache.worked[i] && roughlyFarFrom(body, cache.julianDay, centre, radiusDegrees)) continue;
    const BodyState& state = worked(cache, i);
    if (body == SolarSystemBody::Moon && degreesBetween(state.topocentric, centre) > radiusDegrees) continue;
    near.push_back(state);
  }
  return near;
}

void bodyPassInView(const TelescopePassInputs& in, std::vector<PlottedBody>& viewBodies, const FieldPanel& panel) {
  // Anything within the field circle's reach: a cap about the view's
  // centre a little wider than the field.
  const double reach = viewRadiusDegrees(panel.view, kFieldCircleRadius) + 1.0;
  const std::vector<BodyState> bodies = bodiesNear(in.bodies, {panel.view.centreRa, panel.view.centreDec}, reach);
  const ScopeSetup& setup = in.scopes;
  const BodyState& sun = bodies.back();  // the Sun is first of the nine, so last of these
  const PixelPoint circle{panel.circleCentre.x, screenY(panel.code, panel.circleCentre.y)};
  auto toScreen = [&](const EquatorialPosition& position) {
    PixelPoint p = projectFieldView(position.raHours, position.decDegrees, panel.view);
    p = orientFieldPoint(panel.code, p, setup.finderOrientation, setup.mainOrientation);
    return PixelPoint{p.x, screenY(panel.code, p.y)};
  };
  const auto inside = [&](int x, int y) { return !outsideFieldCircle(x, y, circle.x, circle.y); };
  // The farthest first, so that the Moon and the inner planets stay on top.
  for (const BodyState& state : bodies) {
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
    drawBodySymbol(in.screen, state, symbol, inside);
    if (inside(at.x, at.y)) viewBodies.push_back({state.body, at});
    if (in.display) {
      ChartItem item;
      item.kind = ChartItemKind::Body;
      item.area = chartAreaOf(panel.code);
      item.at = {static_cast<float>(at.x), static_cast<float>(at.y)};
      item.radius = symbol.radius;
      item.label = std::string(bodyName(state.body));
      in.display->add(std::move(item));
    }
  }
}

}  // namespace noctavel
