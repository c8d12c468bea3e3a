#pragma once
// The caption line under a printed chart: where the telescope views are
// centred, both instruments' fields and orientations, and the site and
// local time of the sky shown (the bodies and the horizon depend on them).

#include <cstdint>
#include <ctime>
#include <string>

#include "chart/chart_view.h"
#include "scopes/scope_setup.h"
#include "sky/observing_site.h"

namespace noctavel {

// "i" and "r" in either case: "inverted", "reversed", both, or "upright".
std::string orientationWords(const std::string& orientation);

// The site and the moment of the sky shown, as the caption tells them: the
// local date and time with the offset in force then (minutes east of UTC)
// and the zone's name.
struct CaptionSky {
  ObservingSite site;
  std::tm local{};
  int offsetMinutes = 0;
  std::string zone;
};

// UTF-8, two lines, for example "Views centred on R.A. 5h 35.3m, Dec. -5° 23'
// · Finder 5° inverted and reversed · Main 1° reversed" and "Site 51.48° N
// 0.00° W · 2026-12-23 21:30 +00:00 Europe/London". A zone named by its
// offset is not named again.
std::string pageCaption(const ChartView& chart, const ScopeSetup& scopes, const CaptionSky& sky);

// The caption's site: "51.48° N 0.00° W" (degrees to two places).
std::string captionSite(const ObservingSite& site);

// The local date of the sky shown: an instant and its zone (minutes east of
// UTC).
std::tm chartDate(std::int64_t instantUtc, int offsetMinutes);

}  // namespace noctavel
