#include "sky/body_page_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sky/observing_time.h"
#include "sky/sky_page_line.h"

namespace noctavel {

namespace {

std::string formatted(const char* format, double a, double b) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

// Half the diameter, turned from arc seconds into degrees, lowers the centre so that the upper
// limb touches the horizon: 1920 arc seconds puts it 960 / 3600, about 0.27 degrees, lower.
double bodyHorizonAltitude(const BodyState& state) {
  if (state.body == SolarSystemBody::Sun || state.body == SolarSystemBody::Moon)
    return kRefractedHorizon - state.diameterArcsec / 2 / 3600;
  return kRefractedHorizon;
}

BodyPageLines bodyPageLines(SolarSystemBody body, const SiteSetup& setup, std::int64_t instantUtc) {
  const double jd = julianDay(instantUtc);
  const BodyState state = bodyState(body, jd, setup.site);
  BodyPageLines lines;
  lines.name = std::string(bodyName(body));
  lines.position = state.topocentric;
  const double percent = std::round(state.illuminatedFraction * 100);
  lines.magnitude = body == SolarSystemBody::Sun ? formatted("Magnitude %.1f", state.magnitude, 0)
                                                 : formatted("Magnitude %.1f  Phase %.0f%%", state.magnitude, percent);
  if (body == SolarSystemBody::Moon)
    lines.size = formatted("Diameter %.1f'  Distance %.0f km", state.diameterArcsec / 60,
                           state.distanceAu * kKilometresPerAu);
  else if (body == SolarSystemBody::Sun)
    lines.size = formatted("Diameter %.1f'  Distance %.4f AU", state.diameterArcsec / 60, state.distanceAu);
  else
    lines.size = formatted("Diameter %.1f\"  Distance %.3f AU", state.diameterArcsec, state.distanceAu);

  const NightWindow night = nightHolding(instantUtc, setup.zone);
  lines.sky = skyPageLine(horizontalFromJ2000(state.topocentric, setup.site, jd),
                          bodyNightEvents(state, setup.site, instantUtc, night), setup.zone);
  return lines;
}

NightEvents bodyNightEvents(const BodyState& state, const ObservingSite& site, std::int64_t instantUtc,
                            const NightWindow& night) {
  if (state.body == SolarSystemBody::Sun) {
    // This evening's sunset and the next morning's sunrise.
    const PositionAt sun = bodyPath(state.body, site, julianDay(night.start), julianDay(night.end));
    return nightEvents(sun, bodyHorizonAltitude(state), site, night, false);
  }
  // The path reaches as far as the scan looks either way.
  const std::int64_t from = std::min(night.start, instantUtc - kEventReachSeconds);
  const std::int64_t to = std::max(night.end, instantUtc + 2 * kEventReachSeconds);
  const PositionAt moving = bodyPath(state.body, site, julianDay(from), julianDay(to));
  return eventsAround(moving, bodyHorizonAltitude(state), site, instantUtc, night);
}

}  // namespace noctavel
