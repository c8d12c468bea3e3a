#include "sky/body_page_lines.h"

#include <cmath>
#include <cstdio>

#include "sky/night_events.h"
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

  const int offset = displayOffsetMinutes(setup.time, instantUtc);
  const NightWindow night = nightHolding(instantUtc, offset);
  const ObservingSite site = setup.site;
  const PositionAt moving = bodyPath(body, site, julianDay(night.start), julianDay(night.end));
  // The Sun's evening setting and next morning's rising; for the others the
  // rising of the night and what follows it.
  const NightEvents events =
      nightEvents(moving, bodyHorizonAltitude(state), site, night, body != SolarSystemBody::Sun);
  lines.sky = skyPageLine(horizontalFromJ2000(state.topocentric, site, jd), events, offset);
  return lines;
}

}  // namespace noctavel
