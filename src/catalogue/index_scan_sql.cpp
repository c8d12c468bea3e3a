/*
 * Builds the SELECT for each kind of scan from the same few pieces: column list, index clause,
 * bounds and order. Parameters are numbered in index column order, with the rowid last where it is
 * used, and callers must bind them that way.
 */
#include "catalogue/index_scan_sql.h"

namespace noctavel {

namespace {

std::string columnName(const TableDef& table, const IndexDef& index, std::size_t i) {
  return quoted(table.columns[static_cast<std::size_t>(index.columns[i])].name);
}

// Callers read by position, so rowid has to stay first and the columns in table order.
std::string selectList(const TableDef& table) {
  std::string list = "rowid";
  for (const ColumnDef& column : table.columns) list += ", " + quoted(column.name);
  return list;
}

// The direction is repeated for every term because SQL applies DESC to one term only. Descending
// order is thus the exact reverse of ascending, rowid included, which lets a cursor turn round.
std::string orderBy(const TableDef& table, const IndexDef& index, bool descending) {
  const char* direction = descending ? " DESC" : "";
  std::string sql = " ORDER BY ";
  for (std::size_t i = 0; i < index.columnCount; ++i) sql += columnName(table, index, i) + direction + ", ";
  return sql + "rowid" + direction;
}

// "(a, b, rowid)" and "(?1, ?2, ?3)" for the first `count` index columns,
// with rowid appended when asked.
std::string columnTuple(const TableDef& table, const IndexDef& index, std::size_t count, bool withRowid) {
  std::string tuple = "(";
  for (std::size_t i = 0; i < count; ++i) tuple += (i > 0 ? ", " : "") + columnName(table, index, i);
  if (withRowid) tuple += ", rowid";
  return tuple + ")";
}

std::string parameterTuple(std::size_t count) {
  std::string tuple = "(";
  for (std::size_t i = 1; i <= count; ++i) tuple += (i > 1 ? ", ?" : "?") + std::to_string(i);
  return tuple + ")";
}

// For two keys this gives (a = ?1 AND b = ?2) over the quoted names. It reuses the numbers of the
// bounds, so each key is bound once and serves both.
std::string keysEqual(const TableDef& table, const IndexDef& index, std::size_t keyCount) {
  std::string sql = "(";
  for (std::size_t i = 0; i < keyCount; ++i) {
    sql += (i > 0 ? " AND " : "") + columnName(table, index, i) + " = ?" + std::to_string(i + 1);
  }
  return sql + ")";
}

}  // namespace

std::string indexScanSql(const TableDef& table, const IndexDef& index, ScanKind kind, std::size_t keyCount) {
  // With INDEXED BY, SQLite fails to prepare the statement if it cannot use this index, instead of
  // quietly choosing another plan.
  const std::string from = " FROM " + quoted(table.name) + " INDEXED BY " + quoted(sqlIndexName(table, index));
  const std::size_t n = index.columnCount;
  switch (kind) {
    case ScanKind::First:
      return "SELECT " + selectList(table) + from + orderBy(table, index, false);
    case ScanKind::Last:
      return "SELECT " + selectList(table) + from + orderBy(table, index, true);
    // Tuples compare from left to right, so (5, 9) > (5, 8) and (6, 1) > (5, 9).
    case ScanKind::After:
      return "SELECT " + selectList(table) + from + " WHERE " + columnTuple(table, index, n, true) + " > " +
             parameterTuple(n + 1) + orderBy(table, index, false);
    case ScanKind::Before:
      return "SELECT " + selectList(table) + from + " WHERE " + columnTuple(table, index, n, true) + " < " +
             parameterTuple(n + 1) + orderBy(table, index, true);
    case ScanKind::FromKeys:
      return "SELECT " + selectList(table) + ", " + keysEqual(table, index, keyCount) + from + " WHERE " +
             columnTuple(table, index, keyCount, false) + " >= " + parameterTuple(keyCount) +
             orderBy(table, index, false);
  }
  return {};
}

}  // namespace noctavel
