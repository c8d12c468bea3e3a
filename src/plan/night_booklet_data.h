#pragma once
// What the night's booklet says: its table and each target's page texts and
// altitude curve, from the night's rows.

#include <vector>

#include "output/night_booklet.h"
#include "plan/night_plan.h"
#include "plan/target_page_lines.h"

namespace noctavel {

// `rows` in the booklet's order (by best time). Each target's information
// lines are its page as the screen shows it, looked up again in `records`.
NightBooklet nightBooklet(const NightOverview& overview, const std::vector<NightRow>& rows, PaperSize paper,
                          const TargetPageRecords& records);

// The table's column headings and one row, as the first page prints them.
std::string bookletTableHead();
std::string bookletTableRow(const NightRow& row, int offsetMinutes);

}  // namespace noctavel
