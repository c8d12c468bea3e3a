#include "output/night_booklet.h"

namespace noctavel {

std::vector<int> bookletPageNumbers(const NightBooklet& booklet) {
  const int tablePages = std::max<int>(1, static_cast<int>((booklet.tableRows.size() + kTableRowsPerPage - 1) /
                                                           kTableRowsPerPage));
  std::vector<int> numbers;
  int next = tablePages + 1;
  for (const BookletTarget& target : booklet.targets) numbers.push_back(target.found ? next++ : 0);
  return numbers;
}

}  // namespace noctavel
