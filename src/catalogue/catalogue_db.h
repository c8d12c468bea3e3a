#pragma once
// CatalogueDb: read-only access to the catalogue database ("stardata.dbf")
// through table cursors. A cursor is an open table with a selected index and
// a position that is either on one record or at the end. Seeks and steps run
// in index order; `retrieve` copies the record under a cursor into the
// current record of its table kind, shared by the whole program.
//
// Engine failures are RuntimeErrors for the error trap: file not found (53),
// not a database (83), unknown table (84), no current record (85), unknown
// index (86), a damaged file (87); a key of the wrong kind for its column is a
// type mismatch (13) and a wrong number of keys or a closed cursor an illegal
// function call (5).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/key_value.h"
#include "catalogue/records.h"
#include "catalogue/table_schema.h"
#include "common/working_directory.h"

namespace noctavel {

// Handle of an open cursor. Handles are never reused, so one kept after its
// cursor was closed is recognised as closed.
struct TableCursor {
  std::uint64_t id = 0;
  bool operator==(const TableCursor&) const = default;
};

// Rows of tables of that kind the cursors have stood on (each seek or step
// that lands on a record counts one) and the place queries have returned,
// in this process: what the benchmarks weigh the walks by.
std::int64_t catalogueRowsReadInProcess(TableKind kind);

// A region of the sky for the place queries: raFrom <= RA < raTo (hours) and
// decFrom <= DEC <= decTo (degrees).
struct SkyBox {
  double raFrom = 0.0, raTo = 0.0;
  double decFrom = 0.0, decTo = 0.0;
};

// A record with its record number (the rowid), which orders records of equal
// keys in every index.
template <typename Record>
struct NumberedRecord {
  std::int64_t number = 0;
  Record record;
};

class CatalogueDb {
public:
  // Database files are looked up in `directory`, their names matched
  // without regard to letter case.
  explicit CatalogueDb(WorkingDirectory directory);
  explicit CatalogueDb(std::filesystem::path dataDirectory) : CatalogueDb(WorkingDirectory(std::move(dataDirectory))) {}
  ~CatalogueDb();
  CatalogueDb(const CatalogueDb&) = delete;
  CatalogueDb& operator=(const CatalogueDb&) = delete;

  TableCursor openTable(std::string_view databaseFileName, std::string_view tableName);
  // Selects the index that orders the cursor; the cursor is then at the end
  // until a seek or moveFirst/moveLast.
  void setIndex(TableCursor cursor, std::string_view indexName);

  // 1 to 5 leading key values of the selected index, each of its column's kind.
  void seekEqual(TableCursor cursor, std::span<const KeyValue> keys);
  void seekEqual(TableCursor cursor, std::initializer_list<KeyValue> keys) {
    seekEqual(cursor, std::span<const KeyValue>(keys.begin(), keys.size()));
  }
  void seekGreaterOrEqual(TableCursor cursor, std::span<const KeyValue> keys);
  void seekGreaterOrEqual(TableCursor cursor, std::initializer_list<KeyValue> keys) {
    seekGreaterOrEqual(cursor, std::span<const KeyValue>(keys.begin(), keys.size()));
  }

  void moveFirst(TableCursor cursor);
  void moveLast(TableCursor cursor);
  // Stepping past either end leaves the cursor at the end; a step from the
  // end keeps it there.
  void moveNext(TableCursor cursor);
  void movePrevious(TableCursor cursor);
  bool atEnd(TableCursor cursor) const;

  // Copies the record under the cursor into the current record of its table
  // (currentStar, currentStarName, currentObject, currentDeepName or
  // currentStarDesignation); at the end it raises the no-current-record error.
  void retrieve(TableCursor cursor);
  // The same into a record of the caller's, leaving the current records
  // alone: for walks that must not disturb the selection. A cursor on
  // another table is an illegal function call.
  void retrieve(TableCursor cursor, StarsRecord& record);
  void retrieve(TableCursor cursor, DeepRecord& record);
  // One number column of the record under the cursor, without retrieving the
  // record: for a walk that looks at a position before it takes the record.
  // The column is named as in the table's schema, letter case aside; an
  // unknown or text column is an illegal function call.
  double numberField(TableCursor cursor, std::string_view column);

  // The record number of the record under the cursor; at the end it raises
  // the no-current-record error.
  std::int64_t recordNumber(TableCursor cursor);

  // Whether the cursor's table has a place index in its file (Stars and
  // Deep of a catalogue built with one).
  bool hasPlaceIndex(TableCursor cursor);
  // The records of the cursor's table within `box`, in no particular order,
  // through the place index (which must be there), leaving the cursor alone.
  // A cursor on another table is an illegal function call.
  std::vector<NumberedRecord<StarsRecord>> starsWithin(TableCursor cursor, const SkyBox& box);
  std::vector<NumberedRecord<DeepRecord>> objectsWithin(TableCursor cursor, const SkyBox& box);

  // -1, 0 or +1 under the catalogue's collation: letter case and trailing
  // blanks ignored.
  static int textCompare(std::string_view a, std::string_view b);

  // Closing a cursor that is already closed does nothing.
  void closeTable(TableCursor cursor);
  // Closes every cursor, then runs the close hooks, with which other parts of
  // the program close their own files. The database files are read-only and
  // stay open for the next cursor while the file under their name is the
  // same one.
  void closeAllTables();
  int addCloseHook(std::function<void()> closeFiles);
  void removeCloseHook(int hookId);

  bool isOpen(TableCursor cursor) const;

  // The current records, one per table kind.
  StarsRecord currentStar;
  StarNameRecord currentStarName;
  DeepRecord currentObject;
  DeepNameRecord currentDeepName;
  StarDesignationRecord currentStarDesignation;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace noctavel
