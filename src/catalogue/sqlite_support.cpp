/*
 * Turns SQLite result codes into RuntimeErrors and prepares and binds statements. A failed prepare
 * goes to throwSqliteError, which takes its code from errorCodeFor.
 */
#include "catalogue/sqlite_support.h"

#include "common/errors.h"

namespace noctavel {

int errorCodeFor(int sqliteResult, int otherwise) {
  // The low byte is the primary result, so extended codes match too: 266, a failed read, is 256 +
  // 10 and is handled as SQLITE_IOERR.
  switch (sqliteResult & 0xff) {
    case SQLITE_NOTADB:
      return ErrorCode::kNotADatabase;
    case SQLITE_CORRUPT:
      return ErrorCode::kCorruptFile;
    case SQLITE_NOMEM:
      return ErrorCode::kOutOfMemory;
    case SQLITE_IOERR:
      return ErrorCode::kDeviceIoError;
    case SQLITE_CANTOPEN:
      return ErrorCode::kFileNotFound;
    default:
      return otherwise;
  }
}

void throwSqliteError(sqlite3* db, int sqliteResult, int otherwise, const std::string& context) {
  const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(sqliteResult);
  throw RuntimeError(errorCodeFor(sqliteResult, otherwise), context + ": " + message);
}

void bindTextParameter(sqlite3_stmt* statement, int parameter, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not outlive this call.
  sqlite3_bind_text(statement, parameter, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

SqliteStatement prepareStatement(sqlite3* db, std::string_view sql, int otherwise, const std::string& context) {
  sqlite3_stmt* raw = nullptr;
  const int result = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                        &raw, nullptr);
  // Owned before the result is checked, so the handle is released however the function is left.
  SqliteStatement statement(raw);
  if (result != SQLITE_OK) throwSqliteError(db, result, otherwise, context);
  return statement;
}

}  // namespace noctavel
