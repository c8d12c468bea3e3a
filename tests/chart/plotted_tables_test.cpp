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
  const auto reached = entriesByReach(table, 100, 100, 5, 20);
  ASSERT_EQ(reached.size(), 4u);
  const std::pair<int, int> expected[] = {{5, 2}, {5, 600}, {15, 1}, {15, 3}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(reached[i].tolerance, expected[i].first) << i;
    EXPECT_EQ(reached[i].entry, expected[i].second) << i;
  }
  EXPECT_EQ(entriesByReach(table, 100, 100, 10, 10).size(), 2u) << "the limit leaves out entries reached later";
}

}  // namespace
}  // namespace noctavel
