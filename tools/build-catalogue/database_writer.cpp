#include "database_writer.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "catalogue/record_columns.h"
#include "catalogue/sqlite_support.h"
#include "catalogue/table_schema.h"
#include "source_table.h"

namespace noctavel::catalogue_build {

namespace {

void execute(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The text is copied first because SQLite allocated the message and sqlite3_free releases it
    // before the throw.
    const std::string text = message != nullptr ? message : "unknown error";
    sqlite3_free(message);
    throw SourceError("database: " + text + " in: " + sql);
  }
}

std::string insertSql(const TableDef& table) {
  std::string sql = "INSERT INTO " + quoted(table.name) + " VALUES (";
  // Parameters are numbered from 1, as SQLite counts them: three columns give "?1, ?2, ?3". No
  // columns are named, so values go in by the table's column order.
  for (std::size_t i = 1; i <= table.columns.size(); ++i) sql += (i > 1 ? ", ?" : "?") + std::to_string(i);
  return sql + ")";
}

template <typename Record>
void insertAll(sqlite3* db, TableKind kind, const std::vector<Record>& records) {
  const TableDef& table = tableDef(kind);
  sqlite3_stmt* raw = nullptr;
  const std::string sql = insertSql(table);
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
    throw SourceError(std::string("database: ") + sqlite3_errmsg(db));
  }
  const SqliteStatement insert(raw);
  for (const Record& record : records) {
    // A statement that has been stepped takes no new bindings until it is reset; on the first pass
    // this does nothing.
    sqlite3_reset(raw);
    bindRecord(raw, record);
    if (sqlite3_step(raw) != SQLITE_DONE) throw SourceError(std::string("database: ") + sqlite3_errmsg(db));
  }
}

}  // namespace

void writeCatalogueDatabase(const std::filesystem::path& output, const CatalogueRecords& records) {
  std::filesystem::path partial = output;
  partial += ".partial";
  std::filesystem::remove(partial);
  {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(partial.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const SqliteConnection db(raw);
    if (opened != SQLITE_OK) throw SourceError("cannot create " + partial.string() + ": " + sqlite3_errmsg(raw));
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    execute(raw, "PRAGMA page_size = 4096; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    execute(raw, "BEGIN");
    for (const TableDef& table : catalogueTables()) execute(raw, createTableSql(table));
    insertAll(raw, TableKind::Stars, records.stars);
    insertAll(raw, TableKind::StarName, records.starNames);
    insertAll(raw, TableKind::Deep, records.objects);
    insertAll(raw, TableKind::DeepName, records.objectNames);
    insertAll(raw, TableKind::StarDesignation, records.starDesignations);
    for (const TableDef& table : catalogueTables()) {
      for (const IndexDef& index : table.indexes) execute(raw, createIndexSql(table, index));
      if (hasPlaceIndex(table)) {
        execute(raw, createPlaceIndexSql(table));
        execute(raw, fillPlaceIndexSql(table));
      }
    }
    execute(raw, "COMMIT");
  }
  std::filesystem::rename(partial, output);
}

}  // namespace noctavel::catalogue_build
