#include "sky/observing_time.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "common/blanks.h"
#include "common/text_case.h"

namespace noctavel {

namespace {

constexpr int kFirstYear = 1900;  // the years the ephemeris is good for
constexpr int kLastYear = 2100;
constexpr std::int64_t kFirstInstant = -2208988800;  // 1900-01-01T00:00Z
constexpr std::int64_t kLastInstant = 4133980799;    // 2100-12-31T23:59:59Z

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

}  // namespace

std::optional<ObservingTime> parseTime(std::string_view typed, std::string& problem) {
  return parseTime(typed, TimeZone::machine(), problem);
}

std::optional<ObservingTime> parseTime(std::string_view typed, const TimeZone& zone, std::string& problem) {
  const std::string text = trimmed(typed);
  ObservingTime time;
  if (equalIgnoringCase(text, "now")) return time;

  CivilTime civil{};
  size_t pos = 0;
  bool shaped = digits(text, pos, 4, civil.year) && literal(text, pos, '-') && digits(text, pos, 2, civil.month) &&
                literal(text, pos, '-') && digits(text, pos, 2, civil.day) &&
                (literal(text, pos, 'T') || literal(text, pos, 't') || literal(text, pos, ' ')) &&
                digits(text, pos, 2, civil.hour) && literal(text, pos, ':') && digits(text, pos, 2, civil.minute);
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
      if (shaped && (hours * 60 + minutes > kLargestOffsetMinutes || minutes > 59)) {
        problem = "Time zone must be -14 to +14";
        return std::nullopt;
      }
      offset = sign * (hours * 60 + minutes);
    }
  }
  if (!shaped || pos != text.size()) {
    problem = "Use YYYY-MM-DDTHH:MM or now";
    return std::nullopt;
  }
  if (civil.year < kFirstYear - 1 || civil.year > kLastYear + 1) {
    problem = "Year must be 1900 to 2100";
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(civil.year),
                                         std::chrono::month(static_cast<unsigned>(civil.month)),
                                         std::chrono::day(static_cast<unsigned>(civil.day))};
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
  if (offset) {
    time.fixedUtc = civilSeconds - *offset * 60;
  } else {
    const TimeZone::LocalInstants instants = zone.instantsOfLocal(civilSeconds);
    if (instants.count != 1) {
      problem = instants.count == 0 ? "No such local time at change" : "Twice at change: give +HH:MM";
      return std::nullopt;
    }
    time.fixedUtc = instants.first;
    // The offset written out: the instant is the same wherever it is read.
    time.text += offsetText(zone.offsetMinutesAt(time.fixedUtc));
  }
  // The years the ephemeris is good for, in UT.
  if (time.fixedUtc < kFirstInstant || time.fixedUtc > kLastInstant) {
    problem = "Must be 1900 to 2100 in UT";
    return std::nullopt;
  }
  return time;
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
