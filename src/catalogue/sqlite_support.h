#pragma once
// Owning handles for SQLite connections and statements, and the mapping of
// SQLite failures to the program's error codes.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace noctavel {

struct SqliteConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteStatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// The program's error code for an SQLite result: a file that is not a database
// and a damaged one have their own codes, anything else gets `otherwise`.
int errorCodeFor(int sqliteResult, int otherwise);

// Raises the RuntimeError for a failed SQLite call on `db`.
[[noreturn]] void throwSqliteError(sqlite3* db, int sqliteResult, int otherwise, const std::string& context);

// Binds a text parameter; an empty text stays an empty text (SQLite would
// take a null pointer for NULL).
void bindTextParameter(sqlite3_stmt* statement, int parameter, std::string_view text);

// Prepares one statement; failures raise through throwSqliteError.
SqliteStatement prepareStatement(sqlite3* db, std::string_view sql, int otherwise, const std::string& context);

}  // namespace noctavel
