// Fuzz target: the catalogue database's schema and index checks. The input
// is SQL run on a database of the right layout (a few rows in each table),
// which it may break: drop or redefine a table or index, store text where a
// number belongs, a blob, an out-of-range value. The reader then opens every
// table, selects every index and walks and retrieves: a damaged database is
// a RuntimeError, never a crash.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "catalogue/catalogue_db.h"
#include "catalogue/table_schema.h"
#include "common/errors.h"
#include "common/text_case.h"
#include "fuzz_files.h"

namespace {

using namespace noctavel;

// Nothing outside the one database file: no ATTACH, no VACUUM INTO.
int authorise(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}
int tooLong(void* steps) { return ++*static_cast<int*>(steps) > 2000; }

std::string layoutSql() {
  std::string sql;
  for (const TableDef& table : catalogueTables()) {
    sql += createTableSql(table) + ";\n";
    for (const IndexDef& index : table.indexes) sql += createIndexSql(table, index) + ";\n";
  }
  sql +=
      "INSERT INTO Stars VALUES (39801, 'Ori', 5.919529, 7.407064, 50, 152, 'M1-2Ia-Iab', 99, 1744, 'B');\n"
      "INSERT INTO Stars VALUES (36486, 'Ori', 5.533445, -0.299092, 23, 280, 'O9.5II', 0, 0, ' ');\n"
      "INSERT INTO StarName VALUES (39801, 'Betelgeuse');\n"
      "INSERT INTO Deep VALUES ('M42', 'Orion Nebula', 'Bright Nebula', 'Ori', 5.5881, -5.391, 40, 'V', '85x60', "
      "'', 'the great nebula');\n"
      "INSERT INTO DeepName VALUES ('ORION NEBULA', 'M42');\n"
      "INSERT INTO StarDesignation VALUES ('ALP ORI', 39801);\n";
  return sql;
}

void walk(CatalogueDb& db, const TableDef& table) {
  const TableCursor cursor = db.openTable("stardata.dbf", table.name);
  for (const IndexDef& index : table.indexes) {
    db.setIndex(cursor, index.name);
    db.moveFirst(cursor);
    for (int n = 0; n < 4 && !db.atEnd(cursor); ++n) {
      db.retrieve(cursor);
      db.moveNext(cursor);
    }
    db.moveLast(cursor);
    if (!db.atEnd(cursor)) db.retrieve(cursor);
  }
  db.closeTable(cursor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = fuzz::folder() / "catalogue";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (upperCase(input).find("VACUUM") != std::string::npos) return 0;
  sqlite3* made = nullptr;
  if (sqlite3_open((folder / "stardata.dbf").c_str(), &made) != SQLITE_OK) std::abort();
  sqlite3_exec(made, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
  sqlite3_exec(made, layoutSql().c_str(), nullptr, nullptr, nullptr);
  sqlite3_set_authorizer(made, authorise, nullptr);
  int steps = 0;
  sqlite3_progress_handler(made, 1000, tooLong, &steps);
  sqlite3_exec(made, input.c_str(), nullptr, nullptr, nullptr);  // its errors are its own
  sqlite3_close(made);

  CatalogueDb db{folder};
  for (const TableDef& table : catalogueTables()) {
    try {
      walk(db, table);
    } catch (const RuntimeError&) {
      db.closeAllTables();
    }
  }
  return 0;
}
