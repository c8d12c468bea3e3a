#pragma once
// Where the charts drew their stars and objects, for click identification.
// Entries are numbered from 1; entry 0 is unused. Entries are never cleared:
// those from count on are left from an earlier drawing or were never written
// (they sit at (0, 0)), and no scan looks at them.

#include <array>
#include <cstdint>
#include <vector>

namespace noctavel {

struct PlottedStarTable {
  static constexpr int kEntries = 600;
  // Column 0: HD number (main chart) or source (telescope: 0 table, 1 star
  // file); columns 1 and 2: x and y of the dot.
  std::array<std::array<std::int32_t, 3>, kEntries + 1> entries{};
  std::int16_t count = 1;  // the next free entry
  std::int64_t drawn = 0;  // telescope views: stars drawn since the reset, recorded or not
};

// The entries the last drawing filled: 1 to usedEntries(table).
int usedEntries(const PlottedStarTable& table);

struct PlottedObject {
  std::array<char, 17> name{};
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct PlottedObjectTable {
  static constexpr int kEntries = 1000;
  std::array<PlottedObject, kEntries + 1> entries{};
  std::int16_t count = 1;
};

int usedEntries(const PlottedObjectTable& table);

// An entry as a click's growing tolerance reaches it.
struct ReachedEntry {
  int tolerance = 0;  // pixels: |entry x - x| and |entry y - y| are below it
  int entry = 0;
};

// The entries of a table in the order a scan with a tolerance that starts at
// firstTolerance and widens by 5 pixels reaches a click at (x, y): at each
// tolerance the lowest used entry first. Entries the tolerance reaches only
// beyond maxTolerance are left out. One pass over the table, whatever the
// tolerance.
std::vector<ReachedEntry> entriesByReach(const PlottedStarTable& table, int x, int y, int firstTolerance,
                                         int maxTolerance);

// Coordinate-grid dots of the main chart.
struct GridDots {
  static constexpr int kEntries = 5000;
  std::array<std::array<std::int16_t, 2>, kEntries + 1> dots{};
  int count = 0;
  std::int16_t hidden = 1;  // 1 until F2 shows the dots of a fresh chart
};

// Entry k is k while deep-sky type k is shown, 0 while hidden (k = 1..7).
using DeepTypeToggle = std::array<std::int16_t, 8>;

}  // namespace noctavel
