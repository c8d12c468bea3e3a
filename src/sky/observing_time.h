#pragma once
// When the observer looks: the machine's clock ("now") or a fixed date and
// time, written as YYYY-MM-DDTHH:MM[:SS][Z|+-HH:MM]. A time written without
// a zone is local time of the machine's time zone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace noctavel {

struct ObservingTime {
  bool followsClock = true;
  std::int64_t fixedUtc = 0;               // Unix seconds, when not following the clock
  std::optional<int> writtenOffsetMinutes;  // the zone it was written in, if any
  std::string text = "now";                 // as written: kept in site.sav
};

// The time every headless run and export uses unless it is given one, so
// that their images never depend on the machine's clock.
inline constexpr std::string_view kHeadlessDefaultTime = "2026-01-15T21:00Z";

// Reads "now" or a date and time; on failure nullopt and `problem` says why.
std::optional<ObservingTime> parseTime(std::string_view text, std::string& problem);

// Minutes east of UTC in which local times are shown: the zone the time was
// written in, else the machine's zone at that instant.
int displayOffsetMinutes(const ObservingTime& time, std::int64_t instantUtc);

// Julian day (UT) of a Unix time.
inline double julianDay(std::int64_t unixSeconds) { return 2440587.5 + static_cast<double>(unixSeconds) / 86400.0; }

// "HH:MM" of an instant in a zone (minutes east of UTC).
std::string localClockText(std::int64_t instantUtc, int offsetMinutes);

}  // namespace noctavel
