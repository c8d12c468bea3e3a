#pragma once
// The state behind one TableCursor: its table, selected index and position.
// A position is a running ordered scan stopped on the current row, so a step
// in the scan's direction is one more step of that scan; a step the other way
// starts the opposite scan from the current row's key and rowid.

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/index_scan_sql.h"
#include "catalogue/key_value.h"
#include "catalogue/sqlite_support.h"
#include "catalogue/table_schema.h"

namespace noctavel {

// One open database file, shared by the cursors on it.
struct CatalogueConnection {
  std::filesystem::path file;
  SqliteConnection db;
};

class CursorState {
public:
  CursorState(std::shared_ptr<CatalogueConnection> connection, const TableDef& table);

  const TableDef& table() const { return *table_; }

  // Checks that the database holds the index on the expected columns.
  void setIndex(const IndexDef& index);
  void seek(std::span<const KeyValue> keys, bool equal);
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();
  bool atEnd() const { return active_ == nullptr; }

  // The statement positioned on the current record (rowid in result column 0,
  // the table's columns from 1); raises the no-current-record error at the end.
  sqlite3_stmt* currentRow() const;

private:
  struct IndexScans {
    SqliteStatement first, last, after, before;
    std::array<SqliteStatement, kMaxIndexColumns> fromKeys;
  };

  const IndexDef& selectedIndex() const;
  sqlite3_stmt* scan(ScanKind kind, std::size_t keyCount = 0);
  void bindKeys(sqlite3_stmt* statement, std::span<const KeyValue> keys) const;
  // Steps `statement` once and makes it the position; at the end if no row.
  bool start(sqlite3_stmt* statement, int direction);
  // Index column values of the current record.
  std::vector<KeyValue> currentKey() const;
  // Continues with the opposite scan from the current record.
  void turn(ScanKind kind, int direction);
  void stopAtEnd();
  std::string describe() const;

  std::shared_ptr<CatalogueConnection> connection_;
  const TableDef* table_;
  const IndexDef* index_ = nullptr;
  std::map<const IndexDef*, IndexScans> scans_;
  sqlite3_stmt* active_ = nullptr;
  int direction_ = 0;
};

}  // namespace noctavel
