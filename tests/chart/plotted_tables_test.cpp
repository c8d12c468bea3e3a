#include "chart/plotted_tables.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

TEST(PlottedTable, EntriesComeInTheOrderTheGrowingToleranceReachesThem) {
  PlottedStarTable table;
  for (auto& entry : table.entries) entry = {7, 1000, 1000};  // far from the click
  table.entries[1] = {1, 112, 100};  // 12 px away: reached at tolerance 15
  table.entries[2] = {2, 104, 96};   // 4 px: the first tolerance
  table.entries[3] = {3, 90, 100};   // 10 px: not below 10, so also 15
  table.entries[600] = {4, 100, 100};
  table.count = PlottedStarTable::kEntries + 1;  // all in use
  const auto reached = entriesByReach(table, 100, 100, 5, 20);
  ASSERT_EQ(reached.size(), 4u);
  const std::pair<int, int> expected[] = {{5, 2}, {5, 600}, {15, 1}, {15, 3}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(reached[i].tolerance, expected[i].first) << i;
    EXPECT_EQ(reached[i].entry, expected[i].second) << i;
  }
  EXPECT_EQ(entriesByReach(table, 100, 100, 10, 10).size(), 2u) << "the limit leaves out entries reached later";
}

// A drawing fills entries 1 to count - 1; the rest are left from an earlier
// drawing or were never written and sit at (0, 0).
TEST(PlottedTable, EntriesNotInUseAreReachedByNoClick) {
  PlottedStarTable table;
  table.entries[1] = {11, 200, 150};
  table.entries[2] = {12, 40, 40};  // left by an earlier, longer drawing
  table.count = 2;
  EXPECT_EQ(usedEntries(table), 1);
  for (const auto& [x, y] : {std::pair{0, 0}, {2, 2}, {1, 0}, {40, 40}}) {
    EXPECT_TRUE(entriesByReach(table, x, y, 3, 3).empty()) << x << "," << y;
  }
  ASSERT_EQ(entriesByReach(table, 201, 149, 3, 3).size(), 1u);
  EXPECT_TRUE(entriesByReach(PlottedStarTable{}, 0, 0, 3, 645).empty()) << "an empty table";

  PlottedObjectTable objects;
  objects.count = PlottedObjectTable::kEntries + 1;
  EXPECT_EQ(usedEntries(objects), PlottedObjectTable::kEntries);
  objects.count = -5;  // damaged: no entry
  EXPECT_EQ(usedEntries(objects), 0);
}

}  // namespace
}  // namespace noctavel
