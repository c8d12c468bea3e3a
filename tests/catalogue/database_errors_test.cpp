// A missing, foreign, damaged or incomplete database reaches the error trap
// with its code, never a crash.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "catalogue/catalogue_db.h"
#include "catalogue/catalogue_fixture.h"
#include "common/errors.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

// Returns the code of a RuntimeError, or 0 when the action throws nothing. Other exceptions pass
// through and fail the test. An error without a message is reported as a failure too, though its
// code is still returned.
int errorCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    EXPECT_STRNE(error.what(), "");
    return error.code();
  }
  return 0;
}

// A copy of the fixture database changed by `sql`.
void writeChangedCopy(const fs::path& file, const char* sql) {
  // copy_file throws when the target exists, so a caller has to remove an old file of that name
  // first.
  fs::copy_file(testing::fixtureDatabaseFolder() / "stardata.dbf", file);
  sqlite3* db = nullptr;
  // A fatal assertion returns from the enclosing function, so this helper has to return void.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

std::string fixtureBytes() { return test_support::readText(testing::fixtureDatabaseFolder() / "stardata.dbf"); }

TEST(DatabaseErrors, MissingDatabaseIsFileNotFound) {
  TemporaryFolder folder;
  // Constructing the object for an empty folder must not throw; the missing file is reported only
  // when a table is opened.
  CatalogueDb db(folder.path());
  EXPECT_EQ(errorCodeOf([&] { db.openTable("stardata.dbf", "Deep"); }), ErrorCode::kFileNotFound);
}

TEST(DatabaseErrors, FileNameWithAFolderPartIsNeverLookedUp) {
  CatalogueDb db(testing::fixtureDatabaseFolder());
  // This path leads back to the real, existing database, so the error shows that the name itself
  // is refused, not that nothing is there.
  const std::string outside = "../" + testing::fixtureDatabaseFolder().filename().string() + "/stardata.dbf";
  EXPECT_EQ(errorCodeOf([&] { db.openTable(outside, "Deep"); }), ErrorCode::kFileNotFound);
}

TEST(DatabaseErrors, FileNameMatchesWhateverItsLetterCase) {
  CatalogueDb db(testing::fixtureDatabaseFolder());
  for (const char* name : {"stardata.dbf", "Stardata.dbf", "STARDATA.DBF"}) {
    // Table and index names are matched without regard to letter case as well.
    const TableCursor cursor = db.openTable(name, "stars");
    db.setIndex(cursor, "hdcat");
    db.moveFirst(cursor);
    EXPECT_FALSE(db.atEnd(cursor)) << name;
  }
}

TEST(DatabaseErrors, FilesThatAreNoDatabase) {
  struct Case {
    const char* what;
    std::string content;
    int code;
  };
  const std::string damaged = [] {
    std::string bytes = fixtureBytes();
    // The first 4096 bytes stay intact, and with them the 100-byte SQLite header, so the file
    // still looks like a database and the damage lies in the pages behind.
    for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    return bytes;
  }();
  // A damaged database may show as either.
  const Case cases[] = {
      {"text", "HDNUM\tCONSTELLATION\nthis is no database\n", ErrorCode::kNotADatabase},
      {"empty", "", ErrorCode::kNotADatabase},
      {"header only", fixtureBytes().substr(0, 100), ErrorCode::kCorruptFile},
      {"damaged pages", damaged, ErrorCode::kCorruptFile},
  };
  // The empty file needs attention of its own: SQLite accepts a file of zero bytes as a database
  // without tables, yet it has to be reported as no database.
  for (const Case& c : cases) {
    TemporaryFolder folder;
    testing::writeFile(folder.path() / "stardata.dbf", c.content);
    CatalogueDb db(folder.path());
    const int code = errorCodeOf([&] {
      const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
      db.setIndex(cursor, "DeepRADec");
      // Damage may show only when its page is read, so the whole index is walked; whichever call
      // fails first supplies the code.
      for (db.moveFirst(cursor); !db.atEnd(cursor); db.moveNext(cursor)) db.retrieve(cursor);
    });
    if (c.code == ErrorCode::kCorruptFile) {
      EXPECT_TRUE(code == ErrorCode::kCorruptFile || code == ErrorCode::kNotADatabase) << c.what << ": " << code;
    } else {
      EXPECT_EQ(code, c.code) << c.what;
    }
  }
}

TEST(DatabaseErrors, MissingOrUnknownTable) {
  TemporaryFolder folder;
  writeChangedCopy(folder.path() / "stardata.dbf", "DROP TABLE Deep");
  CatalogueDb db(folder.path());
  // A known table that the file lacks and a name that is no table at all give the same code. The
  // check concerns only the table being opened, so Stars still opens.
  EXPECT_EQ(errorCodeOf([&] { db.openTable("stardata.dbf", "Deep"); }), ErrorCode::kUnknownTable);
  EXPECT_EQ(errorCodeOf([&] { db.openTable("stardata.dbf", "Planets"); }), ErrorCode::kUnknownTable);
  EXPECT_NO_THROW(db.openTable("stardata.dbf", "Stars"));
}

TEST(DatabaseErrors, TableWithoutAnExpectedColumn) {
  TemporaryFolder folder;
  // The table exists but has TITLE where NAME is expected. This is found on opening, before any
  // record is read.
  writeChangedCopy(folder.path() / "stardata.dbf",
                   "DROP TABLE StarName; CREATE TABLE StarName (HDCAT INTEGER, TITLE TEXT)");
  CatalogueDb db(folder.path());
  EXPECT_EQ(errorCodeOf([&] { db.openTable("stardata.dbf", "StarName"); }), ErrorCode::kUnknownTable);
}

// Database files stay open between cursors, but a file put in the place of
// one already read is read afresh; a cursor still on the old one keeps it.
TEST(DatabaseErrors, ADatabaseReplacedUnderItsNameIsOpenedAfresh) {
  TemporaryFolder folder;
  const fs::path file = folder.path() / "stardata.dbf";
  fs::copy_file(testing::fixtureDatabaseFolder() / "stardata.dbf", file);
  CatalogueDb db(folder.path());
  const TableCursor kept = db.openTable("stardata.dbf", "Deep");
  db.setIndex(kept, "DeepObject");
  db.seekEqual(kept, {"M42"});
  ASSERT_FALSE(db.atEnd(kept));
  // Opening and closing another table leaves the file already read once, with no cursor of that
  // table holding it.
  db.closeTable(db.openTable("stardata.dbf", "Stars"));

  // Removing the file and creating a new one matters: the open cursor keeps reading the removed
  // file, whereas overwriting it in place would change the data under that cursor.
  fs::remove(file);
  writeChangedCopy(file, "DROP TABLE Deep");
  EXPECT_EQ(errorCodeOf([&] { db.openTable("stardata.dbf", "Deep"); }), ErrorCode::kUnknownTable);
  // The cursor was placed before the exchange and still reads its record, though the new file has
  // no Deep table.
  db.retrieve(kept);
  EXPECT_EQ(db.currentObject.OBJECT.trimmed(), "M42");

  db.closeAllTables();
  fs::remove(file);
  // The unnamed stream is destroyed at the end of the statement, so the text is written out before
  // the next open.
  std::ofstream(file) << "no database at all";
  EXPECT_EQ(errorCodeOf([&] { db.openTable("stardata.dbf", "Stars"); }), ErrorCode::kNotADatabase);
}

TEST(DatabaseErrors, MissingWrongOrUnknownIndex) {
  TemporaryFolder folder;
  // Three different faults share one code: DeepAka is gone, DeepMag exists by name but on the
  // column DEC, and Hdcat is not an index of Deep. The untouched DeepObject can still be selected.
  writeChangedCopy(folder.path() / "stardata.dbf",
                   "DROP INDEX Deep_DeepAka; DROP INDEX Deep_DeepMag; CREATE INDEX Deep_DeepMag ON Deep (DEC)");
  CatalogueDb db(folder.path());
  const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
  EXPECT_EQ(errorCodeOf([&] { db.setIndex(cursor, "DeepAka"); }), ErrorCode::kUnknownIndex);
  EXPECT_EQ(errorCodeOf([&] { db.setIndex(cursor, "DeepMag"); }), ErrorCode::kUnknownIndex);
  EXPECT_EQ(errorCodeOf([&] { db.setIndex(cursor, "Hdcat"); }), ErrorCode::kUnknownIndex);
  EXPECT_NO_THROW(db.setIndex(cursor, "DeepObject"));
}

TEST(DatabaseErrors, ANumberColumnWithoutANumberIsATypeError) {
  struct Case {
    const char* table;
    const char* index;
    const char* change;
  };
  // SQLite can store a value of another type in a number column, so these updates succeed and the
  // error appears only on reading. A blob and the fraction 2.5 in a whole-number column are
  // refused just as words are.
  const Case cases[] = {
      {"Stars", "Hdcat", "UPDATE Stars SET RA = 'five' WHERE rowid = 3"},
      {"Stars", "Hdcat", "UPDATE Stars SET VISMAG = 'bright' WHERE rowid = 2"},
      {"Stars", "Hdcat", "UPDATE Stars SET DEC = x'00' WHERE rowid = 1"},
      {"Stars", "Hdcat", "UPDATE Stars SET SEPCOMP = 2.5 WHERE rowid = 1"},
      {"StarName", "Star", "UPDATE StarName SET HDCAT = x'0102' WHERE rowid = 1"},
      {"Deep", "DeepObject", "UPDATE Deep SET MAG = 'faint' WHERE rowid = 4"},
      {"Deep", "DeepObject", "UPDATE Deep SET DEC = '+12 30' WHERE rowid = 1"},
  };
  for (const Case& c : cases) {
    TemporaryFolder folder;
    writeChangedCopy(folder.path() / "stardata.dbf", c.change);
    CatalogueDb db(folder.path());
    const int code = errorCodeOf([&] {
      const TableCursor cursor = db.openTable("stardata.dbf", c.table);
      db.setIndex(cursor, c.index);
      // The changed row may stand anywhere in index order, so every record is read until one
      // fails.
      for (db.moveFirst(cursor); !db.atEnd(cursor); db.moveNext(cursor)) db.retrieve(cursor);
    });
    EXPECT_EQ(code, ErrorCode::kTypeMismatch) << c.change;
  }
}

TEST(DatabaseErrors, TheDatabaseIsNeverWritten) {
  TemporaryFolder folder;
  fs::copy_file(testing::fixtureDatabaseFolder() / "stardata.dbf", folder.path() / "stardata.dbf");
  const auto before = fs::last_write_time(folder.path() / "stardata.dbf");
  {
    // The inner block ends the database object before the checks, so anything done on closing is
    // covered too.
    CatalogueDb db(folder.path());
    const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
    db.setIndex(cursor, "All");
    db.moveFirst(cursor);
    db.retrieve(cursor);
  }
  EXPECT_EQ(fs::last_write_time(folder.path() / "stardata.dbf"), before);
  // One entry means that only the database itself is there: no journal or other side file was left
  // next to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace noctavel
