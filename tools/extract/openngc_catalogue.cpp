/*
 * Loads an SQLite catalogue into memory in one pass and interprets the designation strings that
 * such a catalogue holds. readOpenNgc runs one fixed query on a read-only connection and turns
 * each row into an OpenNgcEntry. A failure to open, prepare or step, or a row without a usable
 * position, throws, so the caller gets the complete list or none. The pattern functions at the end
 * share no state with the reader and each judge a single string.
 */
#include "openngc_catalogue.h"

#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <regex>
#include <stdexcept>

#include "common/blanks.h"

namespace noctavel::extract {

namespace {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::string textColumn(sqlite3_stmt* statement, int column) {
  // SQLite owns this text and may discard it at the next step, so it is copied at once; SQL NULL
  // becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text != nullptr ? std::string(text) : std::string();
}

std::optional<double> realColumn(sqlite3_stmt* statement, int column) {
  // sqlite3_column_double reads NULL as 0.0, so without this test a missing magnitude would look
  // like a real magnitude 0.
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_double(statement, column);
}

std::vector<std::string> splitNames(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The bound includes size() so that a trailing comma still ends cleanly: for "A," start becomes
  // 2, the last piece is empty, and it is dropped like other blank pieces.
  while (start <= list.size()) {
    const std::size_t comma = list.find(',', start);
    const std::string name = trimmed(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!name.empty()) names.push_back(name);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

}  // namespace

std::vector<OpenNgcEntry> readOpenNgc(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Takes ownership before the result is checked, because a failed open can still leave a handle
  // that must be closed.
  const std::unique_ptr<sqlite3, CloseDatabase> db(raw);
  if (opened != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
  sqlite3_stmt* rawStatement = nullptr;
  const char* sql =
      "SELECT type, ra, dec, magnitude, major_axis, minor_axis, name, catalog_identifier, long_name FROM cat "
      "ORDER BY catalog_identifier";
  if (sqlite3_prepare_v2(raw, sql, -1, &rawStatement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(raw));
  }
  // Declared after db and therefore destroyed before it; sqlite3_close refuses to close a
  // connection that still has an unfinalized statement.
  const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(rawStatement);
  std::vector<OpenNgcEntry> entries;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rawStatement)) == SQLITE_ROW) {
    OpenNgcEntry entry;
    entry.type = sqlite3_column_int(rawStatement, 0);
    const auto ra = realColumn(rawStatement, 1);
    const auto dec = realColumn(rawStatement, 2);
    entry.name = trimmed(textColumn(rawStatement, 6));
    entry.identifier = trimmed(textColumn(rawStatement, 7));
    if (!ra || !dec || *ra < 0 || *ra >= 360 || *dec < -90 || *dec > 90) {
      throw std::runtime_error(file.string() + ": " + entry.identifier + " has no position");
    }
    // Right ascension goes from degrees to hours here, so 83.25 becomes 5.55; declination stays in
    // degrees.
    entry.position = {*ra / 15.0, *dec};
    entry.magnitude = realColumn(rawStatement, 3);
    entry.majorAxis = realColumn(rawStatement, 4);
    entry.minorAxis = realColumn(rawStatement, 5);
    entry.longNames = splitNames(textColumn(rawStatement, 8));
    entries.push_back(std::move(entry));
  }
  // The loop also ends on a read error, which would otherwise pass for a shorter catalogue.
  if (step != SQLITE_DONE) throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(raw));
  return entries;
}

std::string designationOfIdentifier(const std::string& identifier) {
  static const std::regex pattern(R"(^(NGC|IC)0*([0-9]+)(.*)$)");
  std::smatch match;
  if (!std::regex_match(identifier, match, pattern)) return identifier;
  return match[1].str() + " " + match[2].str() + match[3].str();
}

std::optional<int> messierNumber(const std::string& designation) {
  // At most three digits are accepted, which keeps std::stoi within range.
  static const std::regex pattern(R"(^M ?([0-9]{1,3})$)");
  std::smatch match;
  if (!std::regex_match(designation, match, pattern)) return std::nullopt;
  return std::stoi(match[1].str());
}

bool isDesignation(const std::string& name) {
  // The blank after the prefix is required: "NGC 1976" matches, the identifier form "NGC1976" does
  // not.
  static const std::regex pattern(R"(^(NGC|IC|M|PGC|UGC|UGC A) [0-9]+[A-Z]?( NED[0-9]+)?$)");
  return std::regex_match(name, pattern);
}

}  // namespace noctavel::extract
