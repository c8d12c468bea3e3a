/*
 * Builds the caption of a printed chart from the field centre, the two instruments' settings and a
 * calendar date, which chartDate works out from an instant and a zone.
 */
#include "output/page_caption.h"

#include <cmath>
#include <cstdio>

#include "common/blanks.h"
#include "common/text_case.h"

namespace noctavel {

std::string orientationWords(const std::string& orientation) {
  const std::string letters = upperCase(orientation);
  const bool inverted = letters.find('I') != std::string::npos;
  const bool reversed = letters.find('R') != std::string::npos;
  if (inverted && reversed) return "inverted and reversed";
  if (inverted) return "inverted";
  if (reversed) return "reversed";
  return "upright";
}

std::string pageCaption(const ChartView& chart, const ScopeSetup& scopes, const std::tm& date) {
  // Tenths of a minute of R.A. and whole minutes of Dec., carried into the
  // hour and degree where they round up.
  const long raTenths = std::lround(std::fmod(chart.fieldRa + 24.0, 24.0) * 600.0) % (24 * 600);
  // The sign is kept apart because whole degrees would lose it: -0.5 prints as -0° 30', while
  // -0.005 rounds to no minutes and gets a plus.
  const long decMinutes = std::lround(std::fabs(chart.fieldDec) * 60.0);
  char position[96];
  std::snprintf(position, sizeof position, "R.A. %ldh %ld.%ldm, Dec. %s%ld\u00b0 %02ld'", raTenths / 600,
                (raTenths % 600) / 10, raTenths % 10, chart.fieldDec < 0 && decMinutes > 0 ? "-" : "+",
                decMinutes / 60, decMinutes % 60);
  char day[32];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
  auto instrument = [](const char* name, const std::string& field, const std::string& orientation) {
    return std::string(name) + " " + trimmed(field) + "\u00b0 " + orientationWords(orientation);
  };
  return std::string("Views centred on ") + position + " \u00b7 " +
         instrument("Finder", scopes.finderField, scopes.finderOrientation) + " \u00b7 " +
         instrument("Main", scopes.mainField, scopes.mainOrientation) + " \u00b7 " + day;
}

std::tm chartDate(std::int64_t instantUtc, int offsetMinutes) {
  // The local calendar date of the instant, in its zone.
  const std::time_t shifted = static_cast<std::time_t>(instantUtc + offsetMinutes * 60);
  std::tm date{};
  // The shift is already in the value, so the UTC conversion yields the local date: 23:30 with an
  // offset of 60 falls on the next day.
  gmtime_r(&shifted, &date);
  return date;
}

}  // namespace noctavel
