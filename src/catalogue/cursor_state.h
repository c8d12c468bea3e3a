#pragma once
// The state behind one TableCursor: its table, selected index and position.
// A position is a running ordered scan stopped on the current row, so a step
// in the scan's direction is one more step of that scan; a step the other way
// starts the opposite scan from the current row's key and rowid.

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalogue/index_scan_sql.h"
#include "catalogue/key_value.h"
#include "catalogue/sqlite_support.h"
#include "catalogue/table_schema.h"

namespace noctavel {

// The file a connection was opened on: another file put under its name is
// another file, and gets a connection of its own.
struct FileIdentity {
  std::uintmax_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

// One open database file, shared by the cursors on it and kept between them:
// what was checked of its schema, and the statements cursors have finished
// with, serve the next cursor without being prepared again.
struct CatalogueConnection {
  std::filesystem::path file;
  FileIdentity identity;
  SqliteConnection db;  // before the statements, which must go first
  std::set<const TableDef*> checkedTables;
  std::set<const IndexDef*> checkedIndexes;
  // Each table's place query, empty when the file has no place index for it.
  std::map<const TableDef*, std::string> placeQueries;
  std::map<std::string, std::vector<SqliteStatement>> idleStatements;

  // A prepared statement of that text, reset and without bindings.
  SqliteStatement takeStatement(const std::string& sql, int otherwise, const std::string& context);
  void returnStatement(const std::string& sql, SqliteStatement statement);
};

// Counts rows read from a table of `kind`, for catalogueRowsReadInProcess.
void noteCatalogueRowsRead(TableKind kind, std::int64_t rows);

class CursorState {
public:
  CursorState(std::shared_ptr<CatalogueConnection> connection, const TableDef& table);
  // Hands its statements back to the connection.
  ~CursorState();
  CursorState(const CursorState&) = delete;
  CursorState& operator=(const CursorState&) = delete;

  const TableDef& table() const { return *table_; }
  CatalogueConnection& connection() const { return *connection_; }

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
  struct Scan {
    std::string sql;
    SqliteStatement statement;
  };
  struct IndexScans {
    Scan first, last, after, before;
    std::array<Scan, kMaxIndexColumns> fromKeys;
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
