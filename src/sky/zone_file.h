#pragma once
// One zone of the system's time-zone database (/usr/share/zoneinfo), read
// from its own compiled file (the TZif form the database's compiler
// writes): the offset in force from each change on. Only the file the
// name stands for is read; the database is never walked.
//
// After the file's last change its last offset holds for ever (the rule
// text at the file's end is not read); before its first change the first
// standard-time offset holds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace noctavel {

struct ZoneOffsets {
  // Each offset (seconds east of UTC) holds from its start (Unix seconds,
  // ascending) to the next start; the first from the beginning of time.
  std::vector<std::int64_t> starts;
  std::vector<std::int32_t> offsets;
  std::int32_t smallest = 0, largest = 0;  // of all the offsets

  std::int32_t offsetSecondsAt(std::int64_t instantUtc) const;
  // The instants (Unix seconds, the earlier first) whose local clock reads
  // localSeconds: none, one, or two where the clocks go back over it.
  int instantsOfLocal(std::int64_t localSeconds, std::int64_t instants[2]) const;
};

inline constexpr const char* kZoneDirectory = "/usr/share/zoneinfo";

// A name the database gives a zone in form: parts of letters, digits and
// "_+-" between single slashes, none starting with a dot (so no step up a
// folder and no absolute path), and none of the files that sit beside the
// zones (the "posix" and "right" copies, tables, leap seconds, "Factory").
bool isZoneName(std::string_view name);

// The zone of that name, or nullptr where the database has no such file or
// it is not a whole zone file.
std::shared_ptr<const ZoneOffsets> readZone(std::string_view name);

// A zone from the bytes of a zone file; nullptr where they are not one.
std::shared_ptr<const ZoneOffsets> zoneFromFileBytes(std::string_view bytes);

// The name of the zone the system is set to: the zone file /etc/localtime
// links to, else the first line of /etc/timezone; nullopt where neither
// says one.
std::optional<std::string> systemZoneName();

}  // namespace noctavel
