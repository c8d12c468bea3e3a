#include "sky/time_zone.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "sky/zone_file.h"

namespace noctavel {

namespace {

TimeZone machineZone() {
  std::string problem;
  // TZ as the C library reads it ("Europe/Paris" or ":Europe/Paris").
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string_view name = tz;
    if (name.front() == ':') name.remove_prefix(1);
    if (auto zone = TimeZone::named(name, problem)) return *zone;
  }
  if (std::optional<std::string> name = systemZoneName())
    if (auto zone = TimeZone::named(*name, problem)) return *zone;
  return TimeZone::fixed(0);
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
  if (std::shared_ptr<const ZoneOffsets> zone = readZone(name)) return TimeZone(std::move(zone), std::string(name), 0);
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
  return zone_->offsetSecondsAt(instantUtc) / 60;  // whole minutes, toward zero
}

TimeZone::LocalInstants TimeZone::instantsOfLocal(std::int64_t localSeconds) const {
  if (!zone_) return {1, localSeconds - fixedMinutes_ * 60, localSeconds - fixedMinutes_ * 60};
  std::int64_t instants[2] = {0, 0};
  switch (zone_->instantsOfLocal(localSeconds, instants)) {
    case 1: return {1, instants[0], instants[0]};
    case 2: return {2, instants[0], instants[1]};
    default: return {0, 0, 0};
  }
}

}  // namespace noctavel
