#pragma once
// The layout of the catalogue database: its tables (the three of the
// catalogue and the two name tables beside them), their columns in
// record order and their named indexes. The reader (CatalogueDb) and the
// builder (tools/build-catalogue) both work from these definitions, so the
// SQL they use never contains a name from outside.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace noctavel {

enum class TableKind { Stars, StarName, Deep, DeepName, StarDesignation };

enum class ColumnType { Int16, Int32, Real64, Text };

struct ColumnDef {
  std::string_view name;
  ColumnType type;
  int width = 0;  // characters, text columns only
};

inline constexpr std::size_t kMaxIndexColumns = 5;

struct IndexDef {
  std::string_view name;                              // as the program names it
  std::array<int, kMaxIndexColumns> columns{};        // positions in the table's column list
  std::size_t columnCount = 0;
};

struct TableDef {
  TableKind kind;
  std::string_view name;
  std::span<const ColumnDef> columns;
  std::span<const IndexDef> indexes;
};

// Every table of the database, in a fixed order.
std::span<const TableDef> catalogueTables();
const TableDef& tableDef(TableKind kind);

// Look-ups by the program's names, letter case ignored; nullptr when unknown.
const TableDef* findTable(std::string_view name);
const IndexDef* findIndex(const TableDef& table, std::string_view name);
// Position of a column in the table's list, or -1.
int findColumn(const TableDef& table, std::string_view name);

// SQLite index names are global to a database while the program's index
// names repeat across tables ("Hdcat"), so each index is stored as
// "<table>_<index>".
std::string sqlIndexName(const TableDef& table, const IndexDef& index);

// Identifier in double quotes (the names here never contain quotes).
std::string quoted(std::string_view identifier);

// The Stars and Deep tables also have a place index: an R*Tree of each
// record's (RA, DEC) by its rowid, named "<table>_Place", for the walks that
// read only a region of the sky.
bool hasPlaceIndex(const TableDef& table);
std::string placeIndexName(const TableDef& table);

// Schema statements for building a database.
std::string createTableSql(const TableDef& table);
std::string createIndexSql(const TableDef& table, const IndexDef& index);
// The place index, created and filled from the table's rows.
std::string createPlaceIndexSql(const TableDef& table);
std::string fillPlaceIndexSql(const TableDef& table);

}  // namespace noctavel
