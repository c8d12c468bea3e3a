/*
 * Reads a typed observing time and works out the offset and clock text to show it with. parseTime
 * walks one position through the text with digits and literal, checks the shape first and the
 * calendar after, and stores the moment as Unix seconds. A written zone is applied directly and
 * kept for displayOffsetMinutes; without one, both reading and display fall back on the machine's
 * time zone.
 */
#include "sky/observing_time.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "common/blanks.h"
#include "common/text_case.h"

namespace noctavel {

namespace {

constexpr int kFirstYear = 1900;  // the years the ephemeris is good for
constexpr int kLastYear = 2100;

struct CivilTime {
  int year, month, day, hour, minute, second;
};

// Reads exactly `width` digits at `pos`.
bool digits(std::string_view text, size_t& pos, size_t width, int& value) {
  // A failed read leaves pos where it was; it moves on only once all the digits are in.
  if (pos + width > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < width; ++i) {
    unsigned char c = static_cast<unsigned char>(text[pos + i]);
    if (!std::isdigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  pos += width;
  return true;
}

bool literal(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The Unix time of a civil time read in the machine's time zone.
std::int64_t machineLocalToUtc(const CivilTime& civil) {
  std::tm local{};
  local.tm_year = civil.year - 1900;
  local.tm_mon = civil.month - 1;
  local.tm_mday = civil.day;
  local.tm_hour = civil.hour;
  local.tm_min = civil.minute;
  local.tm_sec = civil.second;
  // A negative value makes mktime work out for itself whether summer time holds on that date; 0
  // would read summer times as standard time.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace

std::optional<ObservingTime> parseTime(std::string_view typed, std::string& problem) {
  const std::string text = trimmed(typed);
  ObservingTime time;
  // A fresh ObservingTime already follows the clock.
  if (equalIgnoringCase(text, "now")) return time;

  CivilTime civil{};
  size_t pos = 0;
  // The chain stops at the first piece that does not fit, and each piece that fits moves pos to
  // the start of the next.
  bool shaped = digits(text, pos, 4, civil.year) && literal(text, pos, '-') && digits(text, pos, 2, civil.month) &&
                literal(text, pos, '-') && digits(text, pos, 2, civil.day) &&
                (literal(text, pos, 'T') || literal(text, pos, 't') || literal(text, pos, ' ')) &&
                digits(text, pos, 2, civil.hour) && literal(text, pos, ':') && digits(text, pos, 2, civil.minute);
  // Seconds may be left out, and then stay 0 from the initialisation of civil.
  if (shaped && pos < text.size() && text[pos] == ':') shaped = literal(text, pos, ':') && digits(text, pos, 2, civil.second);
  std::optional<int> offset;
  if (shaped && pos < text.size()) {
    if (text[pos] == 'Z' || text[pos] == 'z') {
      offset = 0;
      ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
      const int sign = text[pos] == '-' ? -1 : 1;
      ++pos;
      int hours = 0, minutes = 0;
      shaped = digits(text, pos, 2, hours) && literal(text, pos, ':') && digits(text, pos, 2, minutes);
      if (shaped && (hours > 14 || minutes > 59)) {
        problem = "Time zone must be -14 to +14";
        return std::nullopt;
      }
      // The sign covers the minutes too: "-05:30" gives -330. If the zone was misshapen, the shape
      // check below returns before this value is used.
      offset = sign * (hours * 60 + minutes);
    }
  }
  // Text left over after a well-formed time is refused as well.
  if (!shaped || pos != text.size()) {
    problem = "Use YYYY-MM-DDTHH:MM or now";
    return std::nullopt;
  }
  if (civil.year < kFirstYear || civil.year > kLastYear) {
    problem = "Year must be 1900 to 2100";
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(civil.year),
                                         std::chrono::month(static_cast<unsigned>(civil.month)),
                                         std::chrono::day(static_cast<unsigned>(civil.day))};
  // ok() knows month lengths and leap years, so 2023-02-29 is refused here. This has to come
  // before sys_days below, which needs a valid date for a meaningful count.
  if (!date.ok() || civil.hour > 23 || civil.minute > 59 || civil.second > 59) {
    problem = "No such date or time";
    return std::nullopt;
  }
  time.followsClock = false;
  time.writtenOffsetMinutes = offset;
  time.text = text;
  const std::int64_t civilSeconds =
      std::int64_t{std::chrono::sys_days(date).time_since_epoch().count()} * 86400 + civil.hour * 3600 +
      civil.minute * 60 + civil.second;
  // An offset is minutes east of UTC, so it is taken off: 21:00+02:00 loses 7200 seconds and
  // becomes 19:00 UTC.
  time.fixedUtc = offset ? civilSeconds - *offset * 60 : machineLocalToUtc(civil);
  return time;
}

int displayOffsetMinutes(const ObservingTime& time, std::int64_t instantUtc) {
  if (time.writtenOffsetMinutes) return *time.writtenOffsetMinutes;
  std::time_t instant = static_cast<std::time_t>(instantUtc);
  std::tm local{};
  if (!localtime_r(&instant, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC, with summer time included when it holds at that instant.
  return static_cast<int>(local.tm_gmtoff / 60);
}

std::string localClockText(std::int64_t instantUtc, int offsetMinutes) {
  std::int64_t secondOfDay = (instantUtc + offsetMinutes * 60) % 86400;
  // The remainder is negative for times before 1970: -60 becomes 86340, shown as 23:59.
  if (secondOfDay < 0) secondOfDay += 86400;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(secondOfDay / 3600),
                static_cast<int>(secondOfDay / 60 % 60));
  return text;
}

}  // namespace noctavel
