#include "catalogue/record_columns.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "catalogue/sqlite_support.h"
#include "catalogue/text_collation.h"
#include "common/errors.h"

namespace noctavel {

namespace {

// Each column is read through its value, which is what the column calls
// read too, each after looking the column up again.
template <std::size_t N>
void readText(sqlite3_stmt* statement, int column, FixedText<N>& field) {
  sqlite3_value* value = sqlite3_column_value(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  const int length = sqlite3_value_bytes(value);
  field.assign(text != nullptr ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view{});
}

// A number column holding text, a blob or nothing (or a fraction where a
// whole number belongs) is bad data, not 0.
sqlite3_value* requireNumber(sqlite3_stmt* statement, int column, bool whole) {
  sqlite3_value* value = sqlite3_column_value(statement, column);
  const int type = sqlite3_value_type(value);
  const bool number = type == SQLITE_INTEGER || (type == SQLITE_FLOAT && !whole);
  if (!number) {
    throw RuntimeError(ErrorCode::kTypeMismatch,
                       std::string("catalogue column ") + sqlite3_column_name(statement, column) +
                           (whole ? " holds no whole number" : " holds no number"));
  }
  return value;
}

template <typename Int>
Int readInteger(sqlite3_stmt* statement, int column) {
  const sqlite3_int64 value = sqlite3_value_int64(requireNumber(statement, column, true));
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    throw RuntimeError(ErrorCode::kCorruptFile,
                       std::string("catalogue value out of range in column ") +
                           sqlite3_column_name(statement, column) + ": " + std::to_string(value));
  }
  return static_cast<Int>(value);
}

// A field of blanks alone is bound as an empty text, not as NULL, and reads back as all blanks.
template <std::size_t N>
void bindText(sqlite3_stmt* statement, int parameter, const FixedText<N>& field) {
  bindTextParameter(statement, parameter, withoutTrailingBlanks(field.view()));
}

}  // namespace

double readNumberColumn(sqlite3_stmt* statement, int column) {
  return sqlite3_value_double(requireNumber(statement, column, false));
}

// `first` lets the same code read rows that begin with other columns; for a cursor's row, where
// rowid is at 0, it is 1.
void readRecord(sqlite3_stmt* s, int first, StarsRecord& r) {
  r.HDNUM = readInteger<std::int32_t>(s, first);
  readText(s, first + 1, r.CONSTELLATION);
  r.RA = readNumberColumn(s, first + 2);
  r.DEC = readNumberColumn(s, first + 3);
  r.VISMAG = readInteger<std::int16_t>(s, first + 4);
  r.DIS = readInteger<std::int16_t>(s, first + 5);
  readText(s, first + 6, r.SPECTRALTYPE);
  r.DELTAMAG = readInteger<std::int16_t>(s, first + 7);
  r.SEPCOMP = readInteger<std::int32_t>(s, first + 8);
  readText(s, first + 9, r.COMMENT);
}

void readRecord(sqlite3_stmt* s, int first, StarNameRecord& r) {
  r.HDCAT = readInteger<std::int32_t>(s, first);
  readText(s, first + 1, r.NAME);
}

void readRecord(sqlite3_stmt* s, int first, DeepRecord& r) {
  readText(s, first, r.OBJECT);
  readText(s, first + 1, r.AKA);
  readText(s, first + 2, r.TYPE);
  readText(s, first + 3, r.CONST);
  r.RA = readNumberColumn(s, first + 4);
  r.DEC = readNumberColumn(s, first + 5);
  r.MAG = readInteger<std::int16_t>(s, first + 6);
  readText(s, first + 7, r.BAND);
  readText(s, first + 8, r.SIZE);
  readText(s, first + 9, r.CLASS);
  readText(s, first + 10, r.DESCR);
}

void readRecord(sqlite3_stmt* s, int first, DeepNameRecord& r) {
  readText(s, first, r.NAME);
  readText(s, first + 1, r.OBJECT);
}

void readRecord(sqlite3_stmt* s, int first, StarDesignationRecord& r) {
  readText(s, first, r.DESIGNATION);
  r.HDNUM = readInteger<std::int32_t>(s, first + 1);
}

// Parameters count from 1, while the offsets in readRecord count from 0: HDNUM is parameter 1 here
// and offset 0 there. The statement must already be reset, as SQLite does not bind to one in
// progress.
void bindRecord(sqlite3_stmt* s, const StarsRecord& r) {
  sqlite3_bind_int64(s, 1, r.HDNUM);
  bindText(s, 2, r.CONSTELLATION);
  sqlite3_bind_double(s, 3, r.RA);
  sqlite3_bind_double(s, 4, r.DEC);
  sqlite3_bind_int64(s, 5, r.VISMAG);
  sqlite3_bind_int64(s, 6, r.DIS);
  bindText(s, 7, r.SPECTRALTYPE);
  sqlite3_bind_int64(s, 8, r.DELTAMAG);
  sqlite3_bind_int64(s, 9, r.SEPCOMP);
  bindText(s, 10, r.COMMENT);
}

void bindRecord(sqlite3_stmt* s, const StarNameRecord& r) {
  sqlite3_bind_int64(s, 1, r.HDCAT);
  bindText(s, 2, r.NAME);
}

void bindRecord(sqlite3_stmt* s, const DeepRecord& r) {
  bindText(s, 1, r.OBJECT);
  bindText(s, 2, r.AKA);
  bindText(s, 3, r.TYPE);
  bindText(s, 4, r.CONST);
  sqlite3_bind_double(s, 5, r.RA);
  sqlite3_bind_double(s, 6, r.DEC);
  sqlite3_bind_int64(s, 7, r.MAG);
  bindText(s, 8, r.BAND);
  bindText(s, 9, r.SIZE);
  bindText(s, 10, r.CLASS);
  bindText(s, 11, r.DESCR);
}

void bindRecord(sqlite3_stmt* s, const DeepNameRecord& r) {
  bindText(s, 1, r.NAME);
  bindText(s, 2, r.OBJECT);
}

void bindRecord(sqlite3_stmt* s, const StarDesignationRecord& r) {
  bindText(s, 1, r.DESIGNATION);
  sqlite3_bind_int64(s, 2, r.HDNUM);
}

}  // namespace noctavel
