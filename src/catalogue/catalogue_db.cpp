#include "catalogue/catalogue_db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/cursor_state.h"
#include "catalogue/record_columns.h"
#include "catalogue/sqlite_support.h"
#include "catalogue/table_schema.h"
#include "catalogue/text_collation.h"
#include "common/errors.h"
#include "common/working_directory.h"

namespace noctavel {

namespace {

// "file:" URI of an absolute path, so that the read-only database can be
// opened immutable (no locking: the program never writes and nothing else
// changes the file during a run).
std::string immutableUri(const std::filesystem::path& file) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  // Bytes outside the plain set are percent-encoded, so a '?' or '#' in a directory name cannot
  // end the path early: a space (0x20) becomes %20. The bytes must be unsigned, or those above
  // 0x7F would give negative indexes into kHex.
  for (const unsigned char c : std::filesystem::absolute(file).string()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0x0f];
    }
  }
  return uri + "?immutable=1";
}

// Whether the file holds a table (or virtual table) of that name; a failed
// look-up raises `otherwise`. The look-up is prepared once per connection.
bool tableInFile(CatalogueConnection& connection, std::string_view name, int otherwise, const std::string& context) {
  static const std::string kLookup = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE";
  SqliteStatement lookup = connection.takeStatement(kLookup, otherwise, context);
  bindTextParameter(lookup.get(), 1, name);
  const int result = sqlite3_step(lookup.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) throwSqliteError(connection.db.get(), result, otherwise, context);
  connection.returnStatement(kLookup, std::move(lookup));
  return result == SQLITE_ROW;
}

void requireTable(CatalogueConnection& connection, const TableDef& table) {
  sqlite3* db = connection.db.get();
  const std::string context = "table " + std::string(table.name) + " of " + connection.file.filename().string();
  if (!tableInFile(connection, table.name, ErrorCode::kUnknownTable, context)) {
    throw RuntimeError(ErrorCode::kUnknownTable, context + " is missing");
  }
  // Preparing a read of every column proves that the columns are there.
  std::string columns = "rowid";
  for (const ColumnDef& column : table.columns) columns += ", " + quoted(column.name);
  prepareStatement(db, "SELECT " + columns + " FROM " + quoted(table.name), ErrorCode::kUnknownTable, context);
}

// The file's identity now; all zero when it cannot be read.
FileIdentity identityOf(const std::filesystem::path& file) {
  // A file swapped in by renaming gets another inode, and one rewritten in place normally shows
  // another size or modification time, so comparing these fields detects both.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return {};
  return {static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
          static_cast<std::uintmax_t>(status.st_size), status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

}  // namespace

struct CatalogueDb::Impl {
  struct OpenCursor {
    std::uint64_t id;
    // Held by pointer so that a CursorState stays at its address while the vector grows or
    // shrinks.
    std::unique_ptr<CursorState> state;
  };

  WorkingDirectory directory;
  // Open database files, kept while the file under the name stays the same.
  std::vector<std::shared_ptr<CatalogueConnection>> connections;
  std::vector<OpenCursor> cursors;
  // Incremented before use, so the first handle is 1 and a default TableCursor, with id 0, matches
  // no open cursor.
  std::uint64_t lastCursorId = 0;
  std::vector<std::pair<int, std::function<void()>>> closeHooks;
  int lastHookId = 0;

  explicit Impl(WorkingDirectory dataDirectory) : directory(std::move(dataDirectory)) {}

  CursorState& cursor(TableCursor handle) {
    for (OpenCursor& open : cursors) {
      if (open.id == handle.id) return *open.state;
    }
    throw RuntimeError(ErrorCode::kIllegalFunctionCall, "the catalogue cursor is not open");
  }

  std::shared_ptr<CatalogueConnection> connect(std::string_view fileName) {
    const std::filesystem::path file = directory.require(fileName);
    const FileIdentity identity = identityOf(file);
    // A connection to a file since replaced stays with the cursors still on it.
    std::erase_if(connections, [&](const auto& open) { return open->file == file && open->identity != identity; });
    for (const auto& open : connections) {
      if (open->file == file) return open;
    }
    std::error_code error;
    if (std::filesystem::file_size(file, error) == 0 && !error) {
      throw RuntimeError(ErrorCode::kNotADatabase, file.filename().string() + " is empty, not a database");
    }
    // Without the library's count of its memory, which the program never
    // asks, an allocation takes no lock. Set once, before the library starts
    // (a program that started it earlier keeps the count).
    static const bool memoryUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)memoryUncounted;
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(immutableUri(file).c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    auto connection = std::make_shared<CatalogueConnection>();
    connection->file = file;
    connection->identity = identity;
    connection->db.reset(raw);
    if (result != SQLITE_OK) {
      throwSqliteError(raw, result, ErrorCode::kNotADatabase, "cannot open " + file.filename().string());
    }
    // A double-quoted name must never fall back to being a text literal.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    connections.push_back(connection);
    return connection;
  }
};

CatalogueDb::CatalogueDb(WorkingDirectory directory) : impl_(std::make_unique<Impl>(std::move(directory))) {}

// Defined here because Impl is complete only in this file. Destruction does not run the close
// hooks; closeAllTables does.
CatalogueDb::~CatalogueDb() = default;

TableCursor CatalogueDb::openTable(std::string_view databaseFileName, std::string_view tableName) {
  // The name is checked against the schema before the file is touched, so an unknown table is
  // reported even if the file is missing.
  const TableDef* table = findTable(tableName);
  if (table == nullptr) {
    throw RuntimeError(ErrorCode::kUnknownTable, "unknown catalogue table " + std::string(tableName));
  }
  std::shared_ptr<CatalogueConnection> connection = impl_->connect(databaseFileName);
  if (!connection->checkedTables.contains(table)) {
    requireTable(*connection, *table);
    // Marked only once the check has passed; after a failure the next openTable checks again.
    connection->checkedTables.insert(table);
  }
  const TableCursor handle{++impl_->lastCursorId};
  impl_->cursors.push_back({handle.id, std::make_unique<CursorState>(std::move(connection), *table)});
  return handle;
}

void CatalogueDb::setIndex(TableCursor cursor, std::string_view indexName) {
  CursorState& state = impl_->cursor(cursor);
  const IndexDef* index = findIndex(state.table(), indexName);
  if (index == nullptr) {
    throw RuntimeError(ErrorCode::kUnknownIndex,
                       "table " + std::string(state.table().name) + " has no index " + std::string(indexName));
  }
  state.setIndex(*index);
}

// The flag passed to seek separates the two searches: true asks for a record equal in the given
// keys, false for the first one at or after them.
void CatalogueDb::seekEqual(TableCursor cursor, std::span<const KeyValue> keys) { impl_->cursor(cursor).seek(keys, true); }

void CatalogueDb::seekGreaterOrEqual(TableCursor cursor, std::span<const KeyValue> keys) {
  impl_->cursor(cursor).seek(keys, false);
}

void CatalogueDb::moveFirst(TableCursor cursor) { impl_->cursor(cursor).moveFirst(); }
void CatalogueDb::moveLast(TableCursor cursor) { impl_->cursor(cursor).moveLast(); }
void CatalogueDb::moveNext(TableCursor cursor) { impl_->cursor(cursor).moveNext(); }
void CatalogueDb::movePrevious(TableCursor cursor) { impl_->cursor(cursor).movePrevious(); }
// A closed handle raises an error here and does not count as being at the end.
bool CatalogueDb::atEnd(TableCursor cursor) const { return impl_->cursor(cursor).atEnd(); }

void CatalogueDb::retrieve(TableCursor cursor) {
  CursorState& state = impl_->cursor(cursor);
  // Fetched before the switch, so the error for a cursor at the end comes before a current record
  // has been changed.
  sqlite3_stmt* row = state.currentRow();
  // Reading starts at statement column 1 because column 0 is not part of the record. A new table
  // kind needs a case here, or its retrieve would copy nothing.
  switch (state.table().kind) {
    case TableKind::Stars:
      readRecord(row, 1, currentStar);
      break;
    case TableKind::StarName:
      readRecord(row, 1, currentStarName);
      break;
    case TableKind::Deep:
      readRecord(row, 1, currentObject);
      break;
    case TableKind::DeepName:
      readRecord(row, 1, currentDeepName);
      break;
    case TableKind::StarDesignation:
      readRecord(row, 1, currentStarDesignation);
      break;
  }
}

namespace {

// The row under a cursor that must be on a table of `kind`.
sqlite3_stmt* rowOfKind(CursorState& state, TableKind kind) {
  // Fields are filled by column position, so a row of another table would land in the wrong ones.
  // The kind is tested first and its error wins even when the cursor is at the end.
  if (state.table().kind != kind) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall,
                       "a record of another table asked of table " + std::string(state.table().name));
  }
  return state.currentRow();
}

}  // namespace

void CatalogueDb::retrieve(TableCursor cursor, StarsRecord& record) {
  readRecord(rowOfKind(impl_->cursor(cursor), TableKind::Stars), 1, record);
}

void CatalogueDb::retrieve(TableCursor cursor, DeepRecord& record) {
  readRecord(rowOfKind(impl_->cursor(cursor), TableKind::Deep), 1, record);
}

double CatalogueDb::numberField(TableCursor cursor, std::string_view column) {
  CursorState& state = impl_->cursor(cursor);
  const int position = findColumn(state.table(), column);
  if (position >= 0 && state.table().columns[static_cast<std::size_t>(position)].type != ColumnType::Text) {
    // Schema positions count from 0 and the record begins at statement column 1, so the third
    // schema column, position 2, is read from column 3.
    return readNumberColumn(state.currentRow(), position + 1);
  }
  throw RuntimeError(ErrorCode::kIllegalFunctionCall,
                     "no number column " + std::string(column) + " in table " + std::string(state.table().name));
}

std::int64_t CatalogueDb::recordNumber(TableCursor cursor) {
  return sqlite3_column_int64(impl_->cursor(cursor).currentRow(), 0);
}

namespace {

std::string placeContext(const CursorState& state) {
  return "place index of table " + std::string(state.table().name) + " of " +
         state.connection().file.filename().string();
}

// The rows of the table within the box's rectangle, with the rowid in
// column 0 and the table's columns from 1: the R*Tree keeps its bounds in
// 32-bit reals rounded outwards, so it returns every row of the rectangle
// and perhaps a few beside it, which the caller's exact test drops.
std::string placeQuerySql(const TableDef& table) {
  std::string sql = "SELECT t.rowid";
  for (const ColumnDef& column : table.columns) sql += ", t." + noctavel::quoted(column.name);
  return sql + " FROM " + noctavel::quoted(placeIndexName(table)) + " AS p CROSS JOIN " + noctavel::quoted(table.name) +
         " AS t ON t.rowid = p.id WHERE p.raMax >= ?1 AND p.raMin <= ?2 AND p.decMax >= ?3 AND p.decMin <= ?4";
}

// The table's place query, looked up and built once per connection; empty
// when the file has no place index for the table.
const std::string& placeQueryOf(CursorState& state) {
  CatalogueConnection& connection = state.connection();
  const TableDef* table = &state.table();
  if (const auto known = connection.placeQueries.find(table); known != connection.placeQueries.end()) {
    return known->second;
  }
  std::string sql;
  if (hasPlaceIndex(*table) &&
      tableInFile(connection, placeIndexName(*table), ErrorCode::kUnknownIndex, placeContext(state))) {
    sql = placeQuerySql(*table);
  }
  return connection.placeQueries[table] = std::move(sql);
}

template <typename Record>
std::vector<NumberedRecord<Record>> recordsWithin(CursorState& state, TableKind kind, const SkyBox& box) {
  if (state.table().kind != kind) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall,
                       "a record of another table asked of table " + std::string(state.table().name));
  }
  const std::string& sql = placeQueryOf(state);
  if (sql.empty()) throw RuntimeError(ErrorCode::kUnknownIndex, placeContext(state) + " is missing");
  CatalogueConnection& connection = state.connection();
  SqliteStatement statement = connection.takeStatement(sql, ErrorCode::kUnknownIndex, placeContext(state));
  sqlite3_stmt* query = statement.get();
  sqlite3_bind_double(query, 1, box.raFrom);
  sqlite3_bind_double(query, 2, box.raTo);
  sqlite3_bind_double(query, 3, box.decFrom);
  sqlite3_bind_double(query, 4, box.decTo);
  std::vector<NumberedRecord<Record>> records;
  std::int64_t read = 0;
  int result;
  while ((result = sqlite3_step(query)) == SQLITE_ROW) {
    ++read;
    NumberedRecord<Record> numbered;
    readRecord(query, 1, numbered.record);
    const Record& r = numbered.record;
    if (!(r.RA >= box.raFrom && r.RA < box.raTo && r.DEC >= box.decFrom && r.DEC <= box.decTo)) continue;
    numbered.number = sqlite3_column_int64(query, 0);
    records.push_back(std::move(numbered));
  }
  noteCatalogueRowsRead(kind, read);
  if (result != SQLITE_DONE) {
    const int error = result;
    connection.returnStatement(sql, std::move(statement));
    throwSqliteError(connection.db.get(), error, ErrorCode::kCorruptFile, placeContext(state));
  }
  connection.returnStatement(sql, std::move(statement));
  return records;
}

}  // namespace

bool CatalogueDb::hasPlaceIndex(TableCursor cursor) { return !placeQueryOf(impl_->cursor(cursor)).empty(); }

std::vector<NumberedRecord<StarsRecord>> CatalogueDb::starsWithin(TableCursor cursor, const SkyBox& box) {
  return recordsWithin<StarsRecord>(impl_->cursor(cursor), TableKind::Stars, box);
}

std::vector<NumberedRecord<DeepRecord>> CatalogueDb::objectsWithin(TableCursor cursor, const SkyBox& box) {
  return recordsWithin<DeepRecord>(impl_->cursor(cursor), TableKind::Deep, box);
}

int CatalogueDb::textCompare(std::string_view a, std::string_view b) { return compareCatalogueText(a, b); }

void CatalogueDb::closeTable(TableCursor cursor) {
  // Destroying the state gives up its share of the connection; the last cursor on a replaced file
  // thereby closes that file.
  std::erase_if(impl_->cursors, [&](const Impl::OpenCursor& open) { return open.id == cursor.id; });
}

void CatalogueDb::closeAllTables() {
  impl_->cursors.clear();
  // Hooks run in the order they were added, after the cursors are gone. A hook must not add or
  // remove hooks, since that would invalidate this loop.
  for (const auto& hook : impl_->closeHooks) hook.second();
}

// The returned id is needed to remove the hook again; whatever the function refers to must stay
// alive until then. Ids start at 1 and are not reused.
int CatalogueDb::addCloseHook(std::function<void()> closeFiles) {
  impl_->closeHooks.emplace_back(++impl_->lastHookId, std::move(closeFiles));
  return impl_->lastHookId;
}

void CatalogueDb::removeCloseHook(int hookId) {
  std::erase_if(impl_->closeHooks, [&](const auto& hook) { return hook.first == hookId; });
}

bool CatalogueDb::isOpen(TableCursor cursor) const {
  // Searches the list directly, because Impl::cursor throws for a closed handle where this has to
  // answer false.
  return std::any_of(impl_->cursors.begin(), impl_->cursors.end(),
                     [&](const Impl::OpenCursor& open) { return open.id == cursor.id; });
}

}  // namespace noctavel
