#include "sky/time_zone.h"

#include <date/tz.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace noctavel {

namespace {

using Seconds = std::chrono::seconds;

const date::time_zone* databaseZone(std::string_view name) {
  try {
    return date::locate_zone(name);
  } catch (const std::exception&) {
    return nullptr;  // not a name of the database, or no database
  }
}

TimeZone machineZone() {
  std::string problem;
  // TZ as the C library reads it ("Europe/Paris" or ":Europe/Paris").
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string_view name = tz;
    if (name.front() == ':') name.remove_prefix(1);
    if (auto zone = TimeZone::named(name, problem)) return *zone;
  }
  try {
    if (const date::time_zone* zone = date::current_zone())
      if (auto named = TimeZone::named(zone->name(), problem)) return *named;
  } catch (const std::exception&) {
  }
  return TimeZone::fixed(0);
}

// A name as the database writes them: letters, digits and "/_+-", no
// step up a folder.
bool shapedLikeZoneName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '+' && c != '-') return false;
  return true;
}

}  // namespace

std::optional<TimeZone> TimeZone::named(std::string_view name, std::string& problem) {
  // "+HH:MM" or "-HH:MM": one offset for ever.
  if (name.size() == 6 && (name[0] == '+' || name[0] == '-') && name[3] == ':') {
    int hours = 0, minutes = 0;
    if (std::sscanf(std::string(name.substr(1)).c_str(), "%2d:%2d", &hours, &minutes) == 2 &&
        std::isdigit(static_cast<unsigned char>(name[1])) && std::isdigit(static_cast<unsigned char>(name[2])) &&
        std::isdigit(static_cast<unsigned char>(name[4])) && std::isdigit(static_cast<unsigned char>(name[5])) &&
        minutes < 60) {
      if (hours * 60 + minutes > kLargestOffsetMinutes) {
        problem = "Time zone must be -14 to +14";
        return std::nullopt;
      }
      return fixed((name[0] == '-' ? -1 : 1) * (hours * 60 + minutes));
    }
  }
  if (const date::time_zone* zone = shapedLikeZoneName(name) ? databaseZone(name) : nullptr)
    return TimeZone(zone, std::string(name), 0);
  problem = "Unknown time zone " + std::string(name);
  return std::nullopt;
}

const TimeZone& TimeZone::machine() {
  static const TimeZone kMachine = machineZone();
  return kMachine;
}

TimeZone TimeZone::fixed(int offsetMinutes) { return TimeZone(nullptr, offsetText(offsetMinutes), offsetMinutes); }

std::string offsetText(int offsetMinutes) {
  char text[8];
  const int size = std::abs(offsetMinutes);
  std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', size / 60 % 100, size % 60);
  return text;
}

int TimeZone::offsetMinutesAt(std::int64_t instantUtc) const {
  if (!zone_) return fixedMinutes_;
  const date::sys_seconds instant{Seconds{instantUtc}};
  return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(zone_->get_info(instant).offset).count());
}

TimeZone::LocalInstants TimeZone::instantsOfLocal(std::int64_t localSeconds) const {
  if (!zone_) return {1, localSeconds - fixedMinutes_ * 60, localSeconds - fixedMinutes_ * 60};
  const date::local_seconds local{Seconds{localSeconds}};
  const date::local_info info = zone_->get_info(local);
  const std::int64_t first = localSeconds - info.first.offset.count();
  switch (info.result) {
    case date::local_info::unique: return {1, first, first};
    case date::local_info::ambiguous: return {2, first, localSeconds - info.second.offset.count()};
    default: return {0, 0, 0};
  }
}

}  // namespace noctavel
