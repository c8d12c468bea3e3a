#include "chart/plotted_tables.h"

#include <algorithm>
#include <cstdlib>

namespace noctavel {

int usedEntries(const PlottedStarTable& table) { return std::clamp(table.count - 1, 0, PlottedStarTable::kEntries); }

int usedEntries(const PlottedObjectTable& table) { return std::clamp(table.count - 1, 0, PlottedObjectTable::kEntries); }

std::vector<ReachedEntry> entriesByReach(const PlottedStarTable& table, int x, int y, int firstTolerance,
                                         int maxTolerance) {
  constexpr std::int64_t kWidening = 5;
  std::vector<ReachedEntry> reached;
  for (int n = 1, used = usedEntries(table); n <= used; ++n) {
    const auto& entry = table.entries[static_cast<size_t>(n)];
    const std::int64_t d = std::max(std::llabs(std::int64_t{entry[1]} - x), std::llabs(std::int64_t{entry[2]} - y));
    // The first tolerance t = firstTolerance + 5k with d < t.
    const std::int64_t tolerance = d < firstTolerance ? firstTolerance
                                                      : firstTolerance + ((d - firstTolerance) / kWidening + 1) * kWidening;
    if (tolerance <= maxTolerance) reached.push_back({static_cast<int>(tolerance), n});
  }
  std::stable_sort(reached.begin(), reached.end(),
                   [](const ReachedEntry& a, const ReachedEntry& b) { return a.tolerance < b.tolerance; });
  return reached;
}

}  // namespace noctavel
