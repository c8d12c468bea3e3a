#pragma once
// The site and time in effect, and the file "site.sav" that keeps them:
// latitude, longitude, elevation, the time ("now" or a fixed date and
// time) and the site's time zone, one field a line.
//
// The zone is the fifth line, after the four of the first files: a file
// without it was written before sites had zones and means the machine's
// zone. A fixed time is always written with its offset ("...T21:00+11:00"),
// so a reader that knows only the four lines reads the same instant, and
// leaves the fifth alone.

#include <filesystem>

#include "sky/observing_site.h"
#include "sky/observing_time.h"
#include "sky/time_zone.h"

namespace noctavel {

struct SiteSetup {
  ObservingSite site;
  ObservingTime time;
  TimeZone zone = TimeZone::machine();  // every time shown, and the night, follow it
};

inline constexpr const char* kSiteFileName = "site.sav";

// Reads into a copy, so a short or damaged file leaves `setup` as it was.
// Throws RuntimeError: 62 for a short file, 13 for text where a number
// stands, 87 for a site, time or zone that cannot be.
void loadSiteSetup(const std::filesystem::path& file, SiteSetup& setup);

void saveSiteSetup(const std::filesystem::path& file, const SiteSetup& setup);

// Minutes east of UTC on the site's clock at an instant.
inline int siteOffsetMinutes(const SiteSetup& setup, std::int64_t instantUtc) {
  return setup.zone.offsetMinutesAt(instantUtc);
}

}  // namespace noctavel
