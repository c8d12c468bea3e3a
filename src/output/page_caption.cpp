#include "output/page_caption.h"

#include <cmath>
#include <cstdio>

#include "common/blanks.h"
#include "common/text_case.h"
#include "sky/time_zone.h"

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

std::string captionSite(const ObservingSite& site) {
  // Hundredths of a degree, rounded as printed, so that -0.001 is 0.00° E.
  const long north = std::lround(site.latitude * 100.0), east = std::lround(site.longitude * 100.0);
  char text[64];
  std::snprintf(text, sizeof text, "%ld.%02ld\u00b0 %c %ld.%02ld\u00b0 %c", std::labs(north) / 100, std::labs(north) % 100,
                north < 0 ? 'S' : 'N', std::labs(east) / 100, std::labs(east) % 100, east < 0 ? 'W' : 'E');
  return text;
}

std::string pageCaption(const ChartView& chart, const ScopeSetup& scopes, const CaptionSky& sky) {
  const std::tm& date = sky.local;
  // Tenths of a minute of R.A. and whole minutes of Dec., carried into the
  // hour and degree where they round up.
  const long raTenths = std::lround(std::fmod(chart.fieldRa + 24.0, 24.0) * 600.0) % (24 * 600);
  const long decMinutes = std::lround(std::fabs(chart.fieldDec) * 60.0);
  char position[96];
  std::snprintf(position, sizeof position, "R.A. %ldh %ld.%ldm, Dec. %s%ld\u00b0 %02ld'", raTenths / 600,
                (raTenths % 600) / 10, raTenths % 10, chart.fieldDec < 0 && decMinutes > 0 ? "-" : "+",
                decMinutes / 60, decMinutes % 60);
  char day[32];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d %02d:%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                date.tm_hour, date.tm_min);
  const std::string offset = offsetText(sky.offsetMinutes);
  std::string when = std::string(day) + " " + offset;
  if (!sky.zone.empty() && sky.zone != offset) when += " " + sky.zone;
  auto instrument = [](const char* name, const std::string& field, const std::string& orientation) {
    return std::string(name) + " " + trimmed(field) + "\u00b0 " + orientationWords(orientation);
  };
  return std::string("Views centred on ") + position + " \u00b7 " +
         instrument("Finder", scopes.finderField, scopes.finderOrientation) + " \u00b7 " +
         instrument("Main", scopes.mainField, scopes.mainOrientation) + "\nSite " + captionSite(sky.site) +
         " \u00b7 " + when;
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
