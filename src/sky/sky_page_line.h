#pragma once
// The line every information page gains: where the star, object or body
// stands at the set time and when it rises, culminates and sets that night,
// on the site's clock, each time in the offset in force then. "Alt 34 Az
// 128  R18:02 T01:30 S08:45"; "... Circumpolar T23:10"; "... Never rises".
// It fits the information box (40 columns).

#include <cstdint>
#include <string>

#include "sky/night_events.h"
#include "sky/site_setup.h"

namespace noctavel {

// The instant the site set-up means: its fixed time, else the machine's
// clock, else (for reproducible runs) the documented default, 21:00 on the
// site's clock.
std::int64_t skyInstant(const SiteSetup& setup, bool reproducible, std::int64_t clockUtc);

std::string skyPageLine(const HorizontalPosition& now, const NightEvents& events, const TimeZone& zone);

// The line of a fixed J2000 position (stars and deep-sky objects).
std::string fixedPositionSkyLine(const EquatorialPosition& position, const SiteSetup& setup, std::int64_t instantUtc);

}  // namespace noctavel
