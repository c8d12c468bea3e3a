#pragma once
// When the observer looks: the machine's clock ("now") or a fixed date and
// time, written as YYYY-MM-DDTHH:MM[:SS][Z|+-HH:MM]. A time written without
// an offset is local time of the site's time zone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sky/time_zone.h"

namespace noctavel {

struct ObservingTime {
  bool followsClock = true;
  std::int64_t fixedUtc = 0;               // Unix seconds, when not following the clock
  std::optional<int> writtenOffsetMinutes;  // the offset it was written with, if any
  // As written, a local time with the offset of its zone added: kept in
  // site.sav, where it means the same instant to any reader.
  std::string text = "now";
};

// The time every headless run and export uses unless it is given one, so
// that their images never depend on the machine's clock: 21:00 local time
// at the site.
inline constexpr std::string_view kHeadlessDefaultTime = "2026-01-15T21:00";

// Reads "now" or a date and time, a local time in `zone`; on failure
// nullopt and `problem` says why: no such date, an offset beyond 14 hours,
// a local time the clocks skip or pass twice, an instant outside 1900 to
// 2100 (UT).
std::optional<ObservingTime> parseTime(std::string_view text, const TimeZone& zone, std::string& problem);

// The same with local times of the machine's zone.
std::optional<ObservingTime> parseTime(std::string_view text, std::string& problem);

// Julian day (UT) of a Unix time.
inline double julianDay(std::int64_t unixSeconds) { return 2440587.5 + static_cast<double>(unixSeconds) / 86400.0; }

// "HH:MM" of an instant in a zone (minutes east of UTC).
std::string localClockText(std::int64_t instantUtc, int offsetMinutes);

}  // namespace noctavel
