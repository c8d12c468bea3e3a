#include "catalogue/cursor_state.h"

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/text_collation.h"
#include "common/errors.h"

namespace noctavel {

namespace {

// Rows the cursors and place queries have landed on, by table kind (a
// drawing may read one catalogue beside another on a thread of its own).
std::array<std::atomic<std::int64_t>, 5> rowsRead{};

bool isText(const ColumnDef& column) { return column.type == ColumnType::Text; }

// The look-ups below are prepared once per connection.
std::vector<std::string> indexColumnsInDatabase(CatalogueConnection& connection, const std::string& sqlName,
                                                const std::string& context) {
  static const std::string kLookup = "SELECT name FROM pragma_index_info(?1) ORDER BY seqno";
  sqlite3* db = connection.db.get();
  SqliteStatement statement = connection.takeStatement(kLookup, ErrorCode::kUnknownIndex, context);
  bindTextParameter(statement.get(), 1, sqlName);
  std::vector<std::string> names;
  int result;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    names.emplace_back(name != nullptr ? name : "");
  }
  if (result != SQLITE_DONE) throwSqliteError(db, result, ErrorCode::kUnknownIndex, context);
  connection.returnStatement(kLookup, std::move(statement));
  return names;
}

bool indexBelongsTo(CatalogueConnection& connection, const std::string& sqlName, std::string_view tableName,
                    const std::string& context) {
  static const std::string kLookup = "SELECT tbl_name FROM sqlite_schema WHERE type = 'index' AND name = ?1 COLLATE NOCASE";
  SqliteStatement statement = connection.takeStatement(kLookup, ErrorCode::kUnknownIndex, context);
  bindTextParameter(statement.get(), 1, sqlName);
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_DONE && result != SQLITE_ROW) {
    throwSqliteError(connection.db.get(), result, ErrorCode::kUnknownIndex, context);
  }
  const auto* owner =
      result == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)) : nullptr;
  const bool belongs = owner != nullptr && compareCatalogueText(owner, tableName) == 0;
  connection.returnStatement(kLookup, std::move(statement));
  return belongs;
}

// The index must exist, belong to the table and order by the expected columns.
void requireIndexInDatabase(CatalogueConnection& connection, const TableDef& table, const IndexDef& index,
                            const std::string& context) {
  const std::string sqlName = sqlIndexName(table, index);
  if (!indexBelongsTo(connection, sqlName, table.name, context)) {
    throw RuntimeError(ErrorCode::kUnknownIndex, context + " is missing");
  }
  const std::vector<std::string> columns = indexColumnsInDatabase(connection, sqlName, context);
  bool expected = columns.size() == index.columnCount;
  for (std::size_t i = 0; expected && i < columns.size(); ++i) {
    expected = compareCatalogueText(columns[i], table.columns[static_cast<std::size_t>(index.columns[i])].name) == 0;
  }
  if (!expected) throw RuntimeError(ErrorCode::kUnknownIndex, context + " does not have the expected columns");
}

}  // namespace

void noteCatalogueRowsRead(TableKind kind, std::int64_t rows) {
  rowsRead.at(static_cast<std::size_t>(kind)).fetch_add(rows, std::memory_order_relaxed);
}

std::int64_t catalogueRowsReadInProcess(TableKind kind) {
  return rowsRead.at(static_cast<std::size_t>(kind)).load(std::memory_order_relaxed);
}

// Idle statements are found by their exact SQL text, and each is moved out of the pool, so two
// cursors never step the same one. Several cursors running the same scan get a statement each.
SqliteStatement CatalogueConnection::takeStatement(const std::string& sql, int otherwise, const std::string& context) {
  auto idle = idleStatements.find(sql);
  if (idle == idleStatements.end() || idle->second.empty()) return prepareStatement(db.get(), sql, otherwise, context);
  SqliteStatement statement = std::move(idle->second.back());
  idle->second.pop_back();
  return statement;
}

// The reset ends any read still in progress, so an idle statement does not hold the database. The
// text must be the one the statement was prepared from, since takeStatement trusts it as the key.
void CatalogueConnection::returnStatement(const std::string& sql, SqliteStatement statement) {
  sqlite3_reset(statement.get());
  sqlite3_clear_bindings(statement.get());
  idleStatements[sql].push_back(std::move(statement));
}

CursorState::CursorState(std::shared_ptr<CatalogueConnection> connection, const TableDef& table)
    : connection_(std::move(connection)), table_(&table) {}

CursorState::~CursorState() {
  // Slots whose scan was never used hold no statement and are skipped. The connection is still
  // alive here because connection_ is a member that shares its ownership.
  auto giveBack = [this](Scan& scan) {
    if (scan.statement) connection_->returnStatement(scan.sql, std::move(scan.statement));
  };
  for (auto& [index, scans] : scans_) {
    for (Scan* scan : {&scans.first, &scans.last, &scans.after, &scans.before}) giveBack(*scan);
    for (Scan& scan : scans.fromKeys) giveBack(scan);
  }
}

std::string CursorState::describe() const {
  return "table " + std::string(table_->name) + " of " + connection_->file.filename().string();
}

void CursorState::setIndex(const IndexDef& index) {
  stopAtEnd();
  if (!connection_->checkedIndexes.contains(&index)) {
    requireIndexInDatabase(*connection_, *table_, index, "index " + std::string(index.name) + " of " + describe());
    connection_->checkedIndexes.insert(&index);
  }
  scans_.try_emplace(&index);
  index_ = &index;
}

const IndexDef& CursorState::selectedIndex() const {
  if (index_ == nullptr) throw RuntimeError(ErrorCode::kUnknownIndex, "no index selected on " + describe());
  return *index_;
}

// Prepares a scan on first use and afterwards reuses it from its slot. The result is reset and
// unbound, so callers must bind all parameters before start.
sqlite3_stmt* CursorState::scan(ScanKind kind, std::size_t keyCount) {
  const IndexDef& index = selectedIndex();
  IndexScans& scans = scans_.at(&index);
  Scan* slot = nullptr;
  switch (kind) {
    case ScanKind::First: slot = &scans.first; break;
    case ScanKind::Last: slot = &scans.last; break;
    case ScanKind::After: slot = &scans.after; break;
    case ScanKind::Before: slot = &scans.before; break;
    // Each number of keys has its own SQL text and so its own slot: one key uses slot 0, three
    // keys slot 2.
    case ScanKind::FromKeys: slot = &scans.fromKeys.at(keyCount - 1); break;
  }
  if (!slot->statement) {
    slot->sql = indexScanSql(*table_, index, kind, keyCount);
    slot->statement = connection_->takeStatement(slot->sql, ErrorCode::kUnknownIndex,
                                                 "index " + std::string(index.name) + " of " + describe());
  }
  // The reset has to come before binding, because SQLite refuses to bind to a statement that is
  // still being stepped.
  sqlite3_reset(slot->statement.get());
  sqlite3_clear_bindings(slot->statement.get());
  return slot->statement.get();
}

void CursorState::bindKeys(sqlite3_stmt* statement, std::span<const KeyValue> keys) const {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const ColumnDef& column = table_->columns[static_cast<std::size_t>(index_->columns[i])];
    const KeyValue& key = keys[i];
    const int parameter = static_cast<int>(i + 1);
    // Text keys go only with text columns and numbers only with number columns. SQLite sorts
    // numbers before texts, so a mixed comparison would run without an error but land in the wrong
    // place.
    if (isText(column) != key.isText()) {
      throw RuntimeError(ErrorCode::kTypeMismatch,
                         "key " + std::to_string(i + 1) + " does not suit column " + std::string(column.name));
    }
    if (key.isText()) {
      // Stored texts have no trailing blanks, so a padded key such as "M42  " has to be bound as
      // "M42" to equal them.
      bindTextParameter(statement, parameter, withoutTrailingBlanks(key.text()));
    } else if (column.type == ColumnType::Real64) {
      sqlite3_bind_double(statement, parameter, key.isReal() ? key.real() : static_cast<double>(key.integer()));
    } else if (key.isInteger()) {
      sqlite3_bind_int64(statement, parameter, key.integer());
    } else {
      // A real key for a whole-number column is not rounded: seeking 2.5 among 1, 2, 3 lands on 3,
      // where a cut to 2 would land on 2.
      sqlite3_bind_double(statement, parameter, key.real());
    }
  }
}

bool CursorState::start(sqlite3_stmt* statement, int direction) {
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) {
    noteCatalogueRowsRead(table_->kind, 1);
    active_ = statement;
    direction_ = direction;
    return true;
  }
  sqlite3_reset(statement);
  active_ = nullptr;
  if (result != SQLITE_DONE) throwSqliteError(connection_->db.get(), result, ErrorCode::kCorruptFile, describe());
  return false;
}

void CursorState::stopAtEnd() {
  if (active_ != nullptr) sqlite3_reset(active_);
  active_ = nullptr;
}

// Finds the first record at or after the given leading key values; with `equal` set, a record that
// differs from them leaves the cursor at its end. A wrong number of keys throws before the
// position is touched, while a key of the wrong type throws after it has been dropped.
void CursorState::seek(std::span<const KeyValue> keys, bool equal) {
  const IndexDef& index = selectedIndex();
  if (keys.empty() || keys.size() > index.columnCount) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall, std::to_string(keys.size()) + " key values for index " +
                                                            std::string(index.name) + " of " + describe());
  }
  stopAtEnd();
  sqlite3_stmt* statement = scan(ScanKind::FromKeys, keys.size());
  bindKeys(statement, keys);
  // The match flag follows rowid and the table's columns: with 10 columns, rowid is at 0, the
  // columns at 1 to 10 and the flag at 11.
  const int matchColumn = static_cast<int>(table_->columns.size()) + 1;
  if (start(statement, +1) && equal && sqlite3_column_int(statement, matchColumn) == 0) stopAtEnd();
}

void CursorState::moveFirst() {
  stopAtEnd();
  start(scan(ScanKind::First), +1);
}

void CursorState::moveLast() {
  stopAtEnd();
  // Direction -1 lets movePrevious go on with this same scan, while moveNext has to turn round.
  start(scan(ScanKind::Last), -1);
}

// Needs a current row, since it reads straight from active_. The values follow the order of the
// index columns, as bindKeys expects.
std::vector<KeyValue> CursorState::currentKey() const {
  const IndexDef& index = selectedIndex();
  std::vector<KeyValue> key;
  for (std::size_t i = 0; i < index.columnCount; ++i) {
    // Result column 0 is the rowid, so table column 0 is read from position 1.
    const int column = index.columns[i] + 1;
    switch (table_->columns[static_cast<std::size_t>(index.columns[i])].type) {
      case ColumnType::Text: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(active_, column));
        const auto length = static_cast<std::size_t>(sqlite3_column_bytes(active_, column));
        key.emplace_back(text != nullptr ? std::string(text, length) : std::string());
        break;
      }
      case ColumnType::Real64:
        key.emplace_back(sqlite3_column_double(active_, column));
        break;
      default:
        key.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(active_, column)));
        break;
    }
  }
  return key;
}

// The rowid separates records with equal keys. With key 5 at rowids 8 and 9, turning back from (5,
// 9) asks for tuples below it and finds (5, 8), so no duplicate is skipped or repeated.
void CursorState::turn(ScanKind kind, int direction) {
  // The current key and rowid are copied before the new scan runs.
  const std::vector<KeyValue> key = currentKey();
  const sqlite3_int64 rowid = sqlite3_column_int64(active_, 0);
  stopAtEnd();
  sqlite3_stmt* statement = scan(kind);
  bindKeys(statement, key);
  // The rowid parameter comes right after the keys: with two index columns it is ?3.
  sqlite3_bind_int64(statement, static_cast<int>(key.size() + 1), rowid);
  start(statement, direction);
}

// At the end this does nothing. After stepping past the last record, movePrevious does not return
// to it either; a new seek, moveFirst or moveLast is needed.
void CursorState::moveNext() {
  if (active_ == nullptr) return;
  if (direction_ > 0) {
    start(active_, +1);
  } else {
    turn(ScanKind::After, +1);
  }
}

void CursorState::movePrevious() {
  if (active_ == nullptr) return;
  if (direction_ < 0) {
    start(active_, -1);
  } else {
    turn(ScanKind::Before, -1);
  }
}

sqlite3_stmt* CursorState::currentRow() const {
  if (active_ == nullptr) throw RuntimeError(ErrorCode::kNoCurrentRecord, "no current record in " + describe());
  return active_;
}

}  // namespace noctavel
