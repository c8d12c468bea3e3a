#pragma once
// Moves records between the catalogue structs and SQLite statements, column
// by column in table order: texts are stored without trailing blanks and come
// back blank-padded to their width.

#include <sqlite3.h>

#include "catalogue/records.h"

namespace noctavel {

// Reads the table's columns from the current row of `statement`, the first
// column at result position `first`. A number outside its column's width
// raises the corrupt-file error.
void readRecord(sqlite3_stmt* statement, int first, StarsRecord& record);
void readRecord(sqlite3_stmt* statement, int first, StarNameRecord& record);
void readRecord(sqlite3_stmt* statement, int first, DeepRecord& record);
void readRecord(sqlite3_stmt* statement, int first, DeepNameRecord& record);
void readRecord(sqlite3_stmt* statement, int first, StarDesignationRecord& record);

// The number at result position `column` of the current row; text, a blob
// or NULL there is the type-mismatch error.
double readNumberColumn(sqlite3_stmt* statement, int column);

// Binds the record's columns to parameters 1 to n.
void bindRecord(sqlite3_stmt* statement, const StarsRecord& record);
void bindRecord(sqlite3_stmt* statement, const StarNameRecord& record);
void bindRecord(sqlite3_stmt* statement, const DeepRecord& record);
void bindRecord(sqlite3_stmt* statement, const DeepNameRecord& record);
void bindRecord(sqlite3_stmt* statement, const StarDesignationRecord& record);

}  // namespace noctavel
