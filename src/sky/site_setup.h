#pragma once
// The site and time in effect, and the file "site.sav" that keeps them:
// latitude, longitude, elevation and the time ("now" or a fixed date and
// time), one field a line.

#include <filesystem>

#include "sky/observing_site.h"
#include "sky/observing_time.h"

namespace noctavel {

struct SiteSetup {
  ObservingSite site;
  ObservingTime time;
};

inline constexpr const char* kSiteFileName = "site.sav";

// Reads into a copy, so a short or damaged file leaves `setup` as it was.
// Throws RuntimeError: 62 for a short file, 13 for text where a number
// stands, 87 for a site or time that cannot be.
void loadSiteSetup(const std::filesystem::path& file, SiteSetup& setup);

void saveSiteSetup(const std::filesystem::path& file, const SiteSetup& setup);

}  // namespace noctavel
