#include "catalogue/table_schema.h"

#include "common/text_case.h"

#include <algorithm>
#include <cctype>

namespace noctavel {

namespace {

constexpr ColumnDef kStarsColumns[] = {
    {"HDNUM", ColumnType::Int32},        {"CONSTELLATION", ColumnType::Text, 7},
    {"RA", ColumnType::Real64},          {"DEC", ColumnType::Real64},
    {"VISMAG", ColumnType::Int16},       {"DIS", ColumnType::Int16},
    {"SPECTRALTYPE", ColumnType::Text, 20}, {"DELTAMAG", ColumnType::Int16},
    {"SEPCOMP", ColumnType::Int32},      {"COMMENT", ColumnType::Text, 1},
};
// Positions in kStarsColumns, for the index list below. They must follow the order of that list,
// as nothing checks a mismatch; only the leading columns that an index uses are named.
enum StarsColumn { kHdnum, kConstellation, kStarRa, kStarDec };

constexpr IndexDef kStarsIndexes[] = {
    {"Hdcat", {kHdnum}, 1},
    {"RightAsc", {kStarRa}, 1},
    {"Dec", {kStarDec}, 1},
    {"Constellation", {kConstellation}, 1},
};

constexpr ColumnDef kStarNameColumns[] = {
    {"HDCAT", ColumnType::Int32},
    {"NAME", ColumnType::Text, 39},
};

constexpr IndexDef kStarNameIndexes[] = {
    {"Hdcat", {0}, 1},
    {"Star", {1}, 1},
};

constexpr ColumnDef kDeepColumns[] = {
    {"OBJECT", ColumnType::Text, 17}, {"AKA", ColumnType::Text, 26},  {"TYPE", ColumnType::Text, 20},
    {"CONST", ColumnType::Text, 5},   {"RA", ColumnType::Real64},     {"DEC", ColumnType::Real64},
    {"MAG", ColumnType::Int16},       {"BAND", ColumnType::Text, 1},    {"SIZE", ColumnType::Text, 11}, {"CLASS", ColumnType::Text, 10},
    {"DESCR", ColumnType::Text, 50},
};
// Positions in kDeepColumns up to MAG, the last column an index needs. Inserting a column before
// MAG means inserting it here too, or the indexes would silently cover the wrong columns.
enum DeepColumn { kObject, kAka, kType, kConst, kRa, kDec, kMag };

// The last number in an entry is how many positions count. The unused slots hold 0, which is
// itself a valid column (OBJECT), so a count too high would add that column to the index. "All"
// fills all five slots that kMaxIndexColumns allows.
constexpr IndexDef kDeepIndexes[] = {
    {"DeepObject", {kObject}, 1},
    {"DeepAka", {kAka}, 1},
    {"DeepRADec", {kRa, kDec}, 2},
    {"DeepDec", {kDec}, 1},
    {"DeepConstMag", {kConst, kMag}, 2},
    {"DeepMag", {kMag}, 1},
    {"DeepDescrMag", {kType, kMag}, 2},
    {"DeepConstDescrMag", {kConst, kType, kMag}, 3},
    {"DeepCoordMag", {kRa, kDec, kMag}, 3},
    {"DeepConstCoordMag", {kConst, kRa, kDec, kMag}, 4},
    {"DeepDescrCoordMag", {kType, kRa, kDec, kMag}, 4},
    {"All", {kConst, kType, kRa, kDec, kMag}, 5},
};

// Every name of every deep-sky object, and every designation of every star,
// each in its compared form (nameKey), with the object's key.
constexpr ColumnDef kDeepNameColumns[] = {
    {"NAME", ColumnType::Text, 40},
    {"OBJECT", ColumnType::Text, 17},
};

constexpr IndexDef kDeepNameIndexes[] = {
    {"Name", {0}, 1},
};

constexpr ColumnDef kStarDesignationColumns[] = {
    {"DESIGNATION", ColumnType::Text, 32},
    {"HDNUM", ColumnType::Int32},
};

constexpr IndexDef kStarDesignationIndexes[] = {
    {"Designation", {0}, 1},
};

// Look-ups go by kind or name, not by position, so the order matters only to callers that walk the
// list and to tableDef, which falls back on the first entry.
constexpr TableDef kTables[] = {
    {TableKind::Stars, "Stars", kStarsColumns, kStarsIndexes},
    {TableKind::StarName, "StarName", kStarNameColumns, kStarNameIndexes},
    {TableKind::Deep, "Deep", kDeepColumns, kDeepIndexes},
    {TableKind::DeepName, "DeepName", kDeepNameColumns, kDeepNameIndexes},
    {TableKind::StarDesignation, "StarDesignation", kStarDesignationColumns, kStarDesignationIndexes},
};


// Both integer widths become INTEGER, and a text column's width is not passed on to SQLite. NOCASE
// belongs to the column, so comparisons on it and indexes over it ignore ASCII letter case by
// default.
std::string_view sqlType(ColumnType type) {
  switch (type) {
    case ColumnType::Int16:
    case ColumnType::Int32:
      return "INTEGER";
    case ColumnType::Real64:
      return "REAL";
    case ColumnType::Text:
      return "TEXT COLLATE NOCASE";
  }
  return "";
}

}  // namespace

std::span<const TableDef> catalogueTables() { return kTables; }

const TableDef& tableDef(TableKind kind) {
  for (const TableDef& table : kTables) {
    if (table.kind == kind) return table;
  }
  // Reached only for a kind with no entry in kTables; the five enumerators all have one.
  return kTables[0];
}

const TableDef* findTable(std::string_view name) {
  for (const TableDef& table : kTables) {
    if (equalIgnoringCase(table.name, name)) return &table;
  }
  return nullptr;
}

// Searches one table only, since a name such as "Hdcat" occurs in both Stars and StarName.
const IndexDef* findIndex(const TableDef& table, std::string_view name) {
  for (const IndexDef& index : table.indexes) {
    if (equalIgnoringCase(index.name, name)) return &index;
  }
  return nullptr;
}

// The result counts from 0, as the positions in IndexDef do: "dec" in Deep gives 5.
int findColumn(const TableDef& table, std::string_view name) {
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (equalIgnoringCase(table.columns[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

std::string sqlIndexName(const TableDef& table, const IndexDef& index) {
  return std::string(table.name) + "_" + std::string(index.name);
}

std::string quoted(std::string_view identifier) { return "\"" + std::string(identifier) + "\""; }

std::string createTableSql(const TableDef& table) {
  std::string sql = "CREATE TABLE " + quoted(table.name) + " (";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) sql += ", ";
    // For the first Stars column this adds "HDNUM" INTEGER NOT NULL.
    sql += quoted(table.columns[i].name) + " " + std::string(sqlType(table.columns[i].type)) + " NOT NULL";
  }
  return sql + ")";
}

std::string createIndexSql(const TableDef& table, const IndexDef& index) {
  std::string sql = "CREATE INDEX " + quoted(sqlIndexName(table, index)) + " ON " + quoted(table.name) + " (";
  // Column order is kept, as it decides which searches the index can serve. DeepRADec gives CREATE
  // INDEX "Deep_DeepRADec" ON "Deep" ("RA", "DEC").
  for (std::size_t i = 0; i < index.columnCount; ++i) {
    if (i > 0) sql += ", ";
    sql += quoted(table.columns[static_cast<std::size_t>(index.columns[i])].name);
  }
  return sql + ")";
}

bool hasPlaceIndex(const TableDef& table) { return table.kind == TableKind::Stars || table.kind == TableKind::Deep; }

std::string placeIndexName(const TableDef& table) { return std::string(table.name) + "_Place"; }

std::string createPlaceIndexSql(const TableDef& table) {
  return "CREATE VIRTUAL TABLE " + quoted(placeIndexName(table)) + " USING rtree(id, raMin, raMax, decMin, decMax)";
}

std::string fillPlaceIndexSql(const TableDef& table) {
  return "INSERT INTO " + quoted(placeIndexName(table)) + " SELECT rowid, \"RA\", \"RA\", \"DEC\", \"DEC\" FROM " +
         quoted(table.name);
}

}  // namespace noctavel
