#pragma once
// The site's time zone: a zone of the system's time-zone database (its
// IANA names, "Europe/London", "Australia/Sydney"), with the offset in
// force at each instant and the instants of a local time at a change.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace noctavel {

struct ZoneOffsets;  // sky/zone_file.h

class TimeZone {
public:
  // The zone of that name, or one fixed offset written "+HH:MM" (to 14
  // hours); else nullopt with the reason.
  static std::optional<TimeZone> named(std::string_view name, std::string& problem);
  // The machine's zone: the one TZ names, else the system's own; UTC where
  // the database has neither.
  static const TimeZone& machine();
  // One offset at every instant (minutes east of UTC), named "+HH:MM".
  static TimeZone fixed(int offsetMinutes);

  const std::string& name() const { return name_; }

  // Minutes east of UTC in force at an instant (Unix seconds).
  int offsetMinutesAt(std::int64_t instantUtc) const;

  // The instants a local date and time (seconds since 1970-01-01 00:00 on
  // the local clock) stands for: none where the clocks jump over it, two
  // where they go back over it (the earlier first).
  struct LocalInstants {
    int count = 0;
    std::int64_t first = 0, second = 0;
  };
  LocalInstants instantsOfLocal(std::int64_t localSeconds) const;

  bool operator==(const TimeZone& other) const { return name_ == other.name_; }

private:
  TimeZone(std::shared_ptr<const ZoneOffsets> zone, std::string name, int fixedMinutes)
      : zone_(std::move(zone)), name_(std::move(name)), fixedMinutes_(fixedMinutes) {}
  std::shared_ptr<const ZoneOffsets> zone_;  // the database's, or none for a fixed offset
  std::string name_;
  int fixedMinutes_ = 0;
};

// "+HH:MM" or "-HH:MM" of an offset (minutes east of UTC).
std::string offsetText(int offsetMinutes);

// The offsets a zone may have: -14:00 to +14:00.
inline constexpr int kLargestOffsetMinutes = 14 * 60;

}  // namespace noctavel
