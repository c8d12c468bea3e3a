#pragma once
// SQL text of the ordered scans a cursor runs on one index. Every scan
// selects rowid and the table's columns (positions 0, 1..n) in index order
// with rowid as the last tie-break, so each record has one place in the order
// and a position can be resumed from its key and rowid. All values are
// parameters.

#include <cstddef>
#include <string>

#include "catalogue/table_schema.h"

namespace noctavel {

enum class ScanKind {
  First,        // from the first record forwards
  Last,         // from the last record backwards
  After,        // forwards from just after (index columns..., rowid) = (?1...)
  Before,       // backwards from just before (index columns..., rowid) = (?1...)
  FromKeys,     // forwards from leading columns >= (?1..?k); one more result
                // column tells whether they equal the keys
};

std::string indexScanSql(const TableDef& table, const IndexDef& index, ScanKind kind, std::size_t keyCount = 0);

}  // namespace noctavel
