#include "sky/observing_time.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace noctavel {

namespace {

constexpr int kFirstYear = 1900;  // the years the ephemeris is good for
constexpr int kLastYear = 2100;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - static_cast<int>(era * 400);
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilTime {
  int year, month, day, hour, minute, second;
};

// Reads exactly `width` digits at `pos`.
bool digits(std::string_view text, size_t& pos, size_t width, int& value) {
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
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace

std::optional<ObservingTime> parseTime(std::string_view text, std::string& problem) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  ObservingTime time;
  if (text.size() == 3 && std::tolower(static_cast<unsigned char>(text[0])) == 'n' &&
      std::tolower(static_cast<unsigned char>(text[1])) == 'o' &&
      std::tolower(static_cast<unsigned char>(text[2])) == 'w')
    return time;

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
      if (shaped && (hours > 14 || minutes > 59)) {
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
  if (civil.year < kFirstYear || civil.year > kLastYear) {
    problem = "Year must be 1900 to 2100";
    return std::nullopt;
  }
  if (civil.month < 1 || civil.month > 12 || civil.day < 1 || civil.day > daysInMonth(civil.year, civil.month) ||
      civil.hour > 23 || civil.minute > 59 || civil.second > 59) {
    problem = "No such date or time";
    return std::nullopt;
  }
  time.followsClock = false;
  time.writtenOffsetMinutes = offset;
  time.text = std::string(text);
  const std::int64_t civilSeconds =
      daysFromCivil(civil.year, civil.month, civil.day) * 86400 + civil.hour * 3600 + civil.minute * 60 + civil.second;
  time.fixedUtc = offset ? civilSeconds - *offset * 60 : machineLocalToUtc(civil);
  return time;
}

int displayOffsetMinutes(const ObservingTime& time, std::int64_t instantUtc) {
  if (time.writtenOffsetMinutes) return *time.writtenOffsetMinutes;
  std::time_t instant = static_cast<std::time_t>(instantUtc);
  std::tm local{};
  if (!localtime_r(&instant, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

std::string localClockText(std::int64_t instantUtc, int offsetMinutes) {
  std::int64_t secondOfDay = (instantUtc + offsetMinutes * 60) % 86400;
  if (secondOfDay < 0) secondOfDay += 86400;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(secondOfDay / 3600),
                static_cast<int>(secondOfDay / 60 % 60));
  return text;
}

}  // namespace noctavel
