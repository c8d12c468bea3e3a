// Seeks, steps and retrieval on the fixture database.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "catalogue/catalogue_fixture.h"
#include "common/errors.h"
#include "support/error_code.h"

namespace noctavel {
namespace {

// GoogleTest constructs this class anew for each test, so no cursor, position or current record
// carries over from one test to the next. The database file underneath is the shared one, which is
// why these tests only read it.
class CursorTest : public ::testing::Test {
protected:
  CatalogueDb db{testing::fixtureDatabaseFolder()};

  // The cursor comes back with an index but no position, so a caller has to seek or move before it
  // retrieves.
  TableCursor deepBy(const char* index) {
    const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
    db.setIndex(cursor, index);
    return cursor;
  }

  // OBJECT of every record from the cursor's position on, moving with `step`.
  std::vector<std::string> objectsFrom(TableCursor cursor, void (CatalogueDb::*step)(TableCursor)) {
    // The position lives in the database object, not in the cursor value passed here, so the
    // caller's cursor is at the end after the walk. The walk also overwrites currentObject with
    // each record. It ends in both directions because stepping back before the first record counts
    // as being at the end as well.
    std::vector<std::string> objects;
    while (!db.atEnd(cursor)) {
      db.retrieve(cursor);
      objects.emplace_back(db.currentObject.OBJECT.trimmed());
      (db.*step)(cursor);
    }
    return objects;
  }
};

using test_support::errorCodeOf;

// The seek itself reports nothing when the key is absent; only the retrieval that follows throws.
// Callers therefore have to ask atEnd after an exact seek.
TEST_F(CursorTest, SeekEqualOnAbsentNameLeavesCursorAtEnd) {
  const TableCursor cursor = deepBy("DeepObject");
  db.seekEqual(cursor, {"NGC 9999"});
  EXPECT_TRUE(db.atEnd(cursor));
  EXPECT_EQ(errorCodeOf([&] { db.retrieve(cursor); }), ErrorCode::kNoCurrentRecord);
}

TEST_F(CursorTest, SeekEqualIgnoresLetterCaseAndTrailingBlanks) {
  const TableCursor cursor = deepBy("DeepAka");
  for (const char* key : {"north america nebula", "NORTH AMERICA NEBULA   ", "North America Nebula"}) {
    db.seekEqual(cursor, {key});
    ASSERT_FALSE(db.atEnd(cursor)) << key;
    db.retrieve(cursor);
    EXPECT_EQ(db.currentObject.OBJECT.trimmed(), "NGC 7000") << key;
  }
}

TEST_F(CursorTest, SeekEqualMatchesTheWholeKeyNotItsBeginning) {
  // "North" is only the beginning of a stored name, so the exact seek fails. A shorter text sorts
  // before its continuations, so the lower-bound seek lands on "North America Nebula".
  const TableCursor cursor = deepBy("DeepAka");
  db.seekEqual(cursor, {"North"});
  EXPECT_TRUE(db.atEnd(cursor));
  db.seekGreaterOrEqual(cursor, {"North"});
  ASSERT_FALSE(db.atEnd(cursor));
  db.retrieve(cursor);
  EXPECT_EQ(db.currentObject.AKA.trimmed(), "North America Nebula");
}

TEST_F(CursorTest, SeekGreaterOrEqualAboveEveryRecordLeavesCursorAtEnd) {
  const TableCursor cursor = deepBy("DeepObject");
  db.seekGreaterOrEqual(cursor, {"ZZZ"});
  EXPECT_TRUE(db.atEnd(cursor));
}

TEST_F(CursorTest, ConstellationAloneFindsItsBrightestObjectAndUnknownMagnitudesComeLast) {
  const TableCursor cursor = deepBy("DeepConstMag");
  // Giving only the first column of a two-column index places the cursor at the start of that
  // constellation's group. Within the group MAG rises, and a smaller number is brighter, so M42
  // with 40 comes first and the filler 32767 sorts last.
  db.seekGreaterOrEqual(cursor, {"ORI"});
  std::vector<std::string> objects;
  std::vector<int> magnitudes;
  while (!db.atEnd(cursor)) {
    db.retrieve(cursor);
    // The seek sets a lower bound only. Without this break the walk would run on into the
    // constellations that sort after Ori.
    if (CatalogueDb::textCompare(db.currentObject.CONST.view(), "Ori") != 0) break;
    objects.emplace_back(db.currentObject.OBJECT.trimmed());
    magnitudes.push_back(db.currentObject.MAG);
    db.moveNext(cursor);
  }
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(objects.front(), "M42");
  EXPECT_EQ(magnitudes, (std::vector<int>{40, 45, 75, 32767, 32767, 32767}));
}

TEST_F(CursorTest, SeekWithTwoKeysComparesColumnByColumn) {
  const TableCursor cursor = deepBy("DeepConstMag");
  // MAG is compared only among equal constellations: M42 with 40 is below 41, so the next one, 45,
  // is found.
  db.seekGreaterOrEqual(cursor, {"Ori", 41});
  db.retrieve(cursor);
  EXPECT_EQ(db.currentObject.OBJECT.trimmed(), "NGC 1977");
  // Three records have this key pair; an exact seek stops at the first of them in index order.
  db.seekEqual(cursor, {"Ori", 32767});
  db.retrieve(cursor);
  EXPECT_EQ(db.currentObject.TYPE.trimmed(), "DARK NEBULA");
  // The same pair that found 45 as a lower bound finds nothing as an exact key.
  db.seekEqual(cursor, {"Ori", 41});
  EXPECT_TRUE(db.atEnd(cursor));
}

TEST_F(CursorTest, RealKeysSeekTheCoordinateIndexes) {
  const TableCursor cursor = db.openTable("stardata.dbf", "Stars");
  db.setIndex(cursor, "RightAsc");
  // Coordinates are sought by a lower bound, because a round value such as 5.9 need not be stored;
  // the first record at or above it is taken.
  db.seekGreaterOrEqual(cursor, {5.9});
  db.retrieve(cursor);
  EXPECT_EQ(db.currentStar.HDNUM, 39400);
  // A cursor may change its index, but it loses its position by that, so a new seek must come
  // before the next retrieve.
  db.setIndex(cursor, "Dec");
  db.seekGreaterOrEqual(cursor, {89});
  db.retrieve(cursor);
  EXPECT_EQ(db.currentStar.HDNUM, 8890);
  // An integer key on a real column compares as a number.
  db.seekGreaterOrEqual(cursor, {12});
  db.retrieve(cursor);
  EXPECT_EQ(db.currentStar.HDNUM, 39400);
}

TEST(TextCompare, IgnoresLetterCaseAndTrailingBlanks) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // The result is exactly -1, 0 or 1. Only trailing blanks are ignored: leading and inner ones
  // count and sort before letters and digits, so "M 31" comes before "M31". Digits compare as
  // characters, not as numbers: "NGC 10" is below "NGC 9" because '1' is below '9'.
  const Case cases[] = {
      {"ORI", "Ori  ", 0},  {"ori", "ORI", 0},      {"GALAXY", "galaxy              ", 0}, {"", "   ", 0},
      {"Ori", "Orion", -1}, {"Orion", "ORI", 1},    {"b", "A", 1},                         {"NGC 10", "NGC 9", -1},
      {" Ori", "Ori", -1},  {"M 31", "M31", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(CatalogueDb::textCompare(c.a, c.b), c.expected) << c.a << " | " << c.b;
}

TEST_F(CursorTest, IndexOrderAgreesWithTextCompare) {
  const TableCursor cursor = deepBy("DeepAka");
  db.moveFirst(cursor);
  std::string previous;
  int records = 0;
  while (!db.atEnd(cursor)) {
    db.retrieve(cursor);
    // This must be a copy, since the next retrieve overwrites the current record.
    const std::string aka(db.currentObject.AKA.view());
    // The first record has no predecessor to compare with. Equal neighbours are allowed, as an
    // index may hold the same key more than once.
    if (records++ > 0) {
      EXPECT_LE(CatalogueDb::textCompare(previous, aka), 0) << previous << " before " << aka;
    }
    previous = aka;
    db.moveNext(cursor);
  }
  // The count keeps an empty or shortened walk from passing without having compared everything.
  EXPECT_EQ(records, 12);
}

TEST_F(CursorTest, MoveNextPastTheLastRecordThenMoveFirst) {
  const TableCursor cursor = deepBy("DeepObject");
  db.moveLast(cursor);
  ASSERT_FALSE(db.atEnd(cursor));
  db.moveNext(cursor);
  EXPECT_TRUE(db.atEnd(cursor));
  // A further step at the end is no error and does not wrap round to the first record; only a new
  // move or seek gives a position again.
  db.moveNext(cursor);
  EXPECT_TRUE(db.atEnd(cursor));
  db.moveFirst(cursor);
  ASSERT_FALSE(db.atEnd(cursor));
  db.retrieve(cursor);
  EXPECT_EQ(db.currentObject.OBJECT.trimmed(), "B 33");
}

TEST_F(CursorTest, WalksForwardAndBackwardInIndexOrder) {
  const TableCursor cursor = deepBy("DeepObject");
  db.moveFirst(cursor);
  const std::vector<std::string> forward = objectsFrom(cursor, &CatalogueDb::moveNext);
  // The forward walk left the cursor at the end, so it has to be placed again before walking back.
  db.moveLast(cursor);
  std::vector<std::string> backward = objectsFrom(cursor, &CatalogueDb::movePrevious);
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(forward.size(), 12u);
}

TEST_F(CursorTest, TurningAroundAmongEqualKeysKeepsTheOrder) {
  // Three Orion records share MAG 32767; steps back and forth must visit
  // them in one consistent order.
  const TableCursor cursor = deepBy("DeepConstMag");
  db.seekEqual(cursor, {"Ori", 32767});
  std::vector<std::string> seen;
  // Each round notes the record before stepping, so five steps note five records and the retrieve
  // after the loop adds the sixth. From B 33 the steps lead to LDN 1630, IC 434, back to LDN 1630
  // and B 33, then to LDN 1630. This order among equal keys is not alphabetical by OBJECT, so a
  // step cannot rely on the key alone.
  for (auto step : {&CatalogueDb::moveNext, &CatalogueDb::moveNext, &CatalogueDb::movePrevious,
                    &CatalogueDb::movePrevious, &CatalogueDb::moveNext}) {
    db.retrieve(cursor);
    seen.emplace_back(db.currentObject.OBJECT.trimmed());
    (db.*step)(cursor);
  }
  db.retrieve(cursor);
  seen.emplace_back(db.currentObject.OBJECT.trimmed());
  EXPECT_EQ(seen, (std::vector<std::string>{"B 33", "LDN 1630", "IC 434", "LDN 1630", "B 33", "LDN 1630"}));
}

TEST_F(CursorTest, RetrieveOnDeepCursorChangesOnlyCurrentObject) {
  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "Hdcat");
  db.seekEqual(stars, {39801});
  db.retrieve(stars);
  // These are copies, not references; references would follow the current records and the
  // comparison below could not fail.
  const StarsRecord star = db.currentStar;
  const StarNameRecord name = db.currentStarName;

  const TableCursor deep = deepBy("DeepObject");
  db.seekEqual(deep, {"M42"});
  db.retrieve(deep);
  EXPECT_EQ(db.currentObject.OBJECT.trimmed(), "M42");
  EXPECT_EQ(db.currentStar, star);
  EXPECT_EQ(db.currentStarName, name);
}

TEST_F(CursorTest, RetrieveFillsTheBlankPaddedRecord) {
  const TableCursor cursor = db.openTable("stardata.dbf", "Stars");
  db.setIndex(cursor, "Constellation");
  db.seekEqual(cursor, {"ALP ORI"});
  db.retrieve(cursor);
  // A reference stays usable here because retrieving from StarName fills currentStarName and
  // leaves currentStar as it is, so s.HDNUM can serve as the next key.
  const StarsRecord& s = db.currentStar;
  EXPECT_EQ(s.HDNUM, 39801);
  EXPECT_EQ(s.CONSTELLATION.view(), "Alp Ori");
  EXPECT_DOUBLE_EQ(s.RA, 5.9195267);
  EXPECT_DOUBLE_EQ(s.DEC, 7.4071);
  EXPECT_EQ(s.VISMAG, 5);
  // Leading blanks belong to the stored text. view() shows the padding as well, while trimmed()
  // drops it.
  EXPECT_EQ(s.SPECTRALTYPE.view(), "  M1-M2Ia-Iab       ");
  EXPECT_EQ(s.SEPCOMP, 14870);
  EXPECT_EQ(s.COMMENT.view(), " ");

  const TableCursor names = db.openTable("stardata.dbf", "StarName");
  db.setIndex(names, "Hdcat");
  db.seekEqual(names, {s.HDNUM});
  db.retrieve(names);
  // The name is padded to its full width: 10 letters and 29 blanks make 39 characters.
  EXPECT_EQ(db.currentStarName.NAME.view(), std::string("Betelgeuse") + std::string(29, ' '));
}

// A number read straight from the row is the retrieved record's, and leaves
// the current record alone; only number columns of the schema can be read.
TEST_F(CursorTest, NumberFieldsReadTheRowWithoutRetrievingIt) {
  const TableCursor cursor = db.openTable("stardata.dbf", "Stars");
  db.setIndex(cursor, "Hdcat");
  db.seekEqual(cursor, {39801});
  const StarsRecord before = db.currentStar;
  EXPECT_DOUBLE_EQ(db.numberField(cursor, "RA"), 5.9195267);
  EXPECT_DOUBLE_EQ(db.numberField(cursor, "DEC"), 7.4071);
  EXPECT_EQ(db.numberField(cursor, "SEPCOMP"), 14870);
  EXPECT_EQ(db.currentStar, before);

  // A text column and a name outside the schema are refused with the same code.
  EXPECT_EQ(errorCodeOf([&] { db.numberField(cursor, "CONSTELLATION"); }), ErrorCode::kIllegalFunctionCall);
  EXPECT_EQ(errorCodeOf([&] { db.numberField(cursor, "PARALLAX"); }), ErrorCode::kIllegalFunctionCall);
  // No star has this number, so the cursor is at the end, and reading a field fails just as
  // retrieve does.
  db.seekEqual(cursor, {1});
  EXPECT_EQ(errorCodeOf([&] { db.numberField(cursor, "RA"); }), ErrorCode::kNoCurrentRecord);
}

// A walk reads records into its own, and the selection in the current
// records stays as it was.
TEST_F(CursorTest, RetrieveIntoARecordOfOnesOwnLeavesTheCurrentRecords) {
  const TableCursor deep = deepBy("DeepObject");
  db.seekEqual(deep, {"M31"});
  db.retrieve(deep);
  const DeepRecord selected = db.currentObject;
  db.seekEqual(deep, {"M42"});
  DeepRecord walked;
  db.retrieve(deep, walked);
  EXPECT_EQ(walked.OBJECT.trimmed(), "M42");
  EXPECT_EQ(db.currentObject, selected);
  // Retrieving does not move the cursor, so the same row can be read again, this time into the
  // current record.
  db.retrieve(deep);
  EXPECT_EQ(db.currentObject, walked) << "the same record either way";

  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "Hdcat");
  db.seekEqual(stars, {39801});
  StarsRecord star;
  db.retrieve(stars, star);
  EXPECT_EQ(star.HDNUM, 39801);
  // The record type has to fit the cursor's table; a mismatch is refused in both directions.
  EXPECT_EQ(errorCodeOf([&] { db.retrieve(stars, walked); }), ErrorCode::kIllegalFunctionCall);
  EXPECT_EQ(errorCodeOf([&] { db.retrieve(deep, star); }), ErrorCode::kIllegalFunctionCall);
}

TEST_F(CursorTest, RecordsKeepTheirContentsAfterTheCursorCloses) {
  const TableCursor cursor = deepBy("DeepObject");
  db.seekEqual(cursor, {"M31"});
  db.retrieve(cursor);
  // The fields must own their characters: text that pointed into the row of a closed cursor would
  // no longer be valid here.
  db.closeAllTables();
  EXPECT_EQ(db.currentObject.AKA.trimmed(), "NGC 224");
  EXPECT_EQ(db.currentObject.CONST.view(), "And  ");
}

TEST_F(CursorTest, SeveralCursorsKeepTheirOwnPositions) {
  const TableCursor byName = db.openTable("stardata.dbf", "StarName");
  // The same table opened a second time, even under another spelling of the file name, gives an
  // independent cursor with its own index and position.
  const TableCursor byHd = db.openTable("Stardata.dbf", "StarName");
  db.setIndex(byName, "Star");
  db.setIndex(byHd, "Hdcat");
  db.moveFirst(byName);
  db.moveFirst(byHd);
  db.moveNext(byHd);
  db.retrieve(byName);
  EXPECT_EQ(db.currentStarName.NAME.trimmed(), "Alnilam");
  db.retrieve(byHd);
  EXPECT_EQ(db.currentStarName.HDCAT, 34085);
  // Closing one cursor must not disturb the other: byName still stands on Alnilam and steps to
  // Betelgeuse.
  db.closeTable(byHd);
  db.moveNext(byName);
  db.retrieve(byName);
  EXPECT_EQ(db.currentStarName.NAME.trimmed(), "Betelgeuse");
}

// A cursor takes over the statements of closed ones: it still starts at the
// end and walks exactly as a cursor of a database never used before.
TEST_F(CursorTest, ACursorAfterClosedOnesStartsAfresh) {
  // Each round leaves a closed cursor that had a key and had moved both ways. Any key, direction
  // or position left in a statement taken over from it would show in the walk below.
  for (int i = 0; i < 2; ++i) {
    const TableCursor used = deepBy("DeepObject");
    db.seekGreaterOrEqual(used, {"M4"});
    db.moveNext(used);
    db.movePrevious(used);
    db.closeTable(used);
  }
  const TableCursor cursor = deepBy("DeepObject");
  EXPECT_TRUE(db.atEnd(cursor));
  db.seekGreaterOrEqual(cursor, {"M"});
  const std::vector<std::string> walked = objectsFrom(cursor, &CatalogueDb::moveNext);

  // A separate database object has no closed cursors to take statements from, so its walk serves
  // as the reference.
  CatalogueDb fresh{testing::fixtureDatabaseFolder()};
  const TableCursor reference = fresh.openTable("stardata.dbf", "Deep");
  fresh.setIndex(reference, "DeepObject");
  fresh.seekGreaterOrEqual(reference, {"M"});
  std::vector<std::string> expected;
  for (; !fresh.atEnd(reference); fresh.moveNext(reference)) {
    fresh.retrieve(reference);
    expected.emplace_back(fresh.currentObject.OBJECT.trimmed());
  }
  // Two empty walks would be equal too, so this check has to stand beside the comparison.
  EXPECT_FALSE(walked.empty());
  EXPECT_EQ(walked, expected);
}

TEST_F(CursorTest, SelectingAnIndexClearsThePosition) {
  const TableCursor cursor = deepBy("DeepObject");
  db.moveFirst(cursor);
  db.setIndex(cursor, "DeepMag");
  EXPECT_TRUE(db.atEnd(cursor));
}

TEST_F(CursorTest, KeysThatLookLikeSqlAreOnlyCompared) {
  const TableCursor cursor = deepBy("DeepAka");
  // Besides quotes, the list has the wildcards of LIKE: "_GC 224" would match "NGC 224", the AKA
  // of M31, if keys were treated as patterns.
  for (const char* key : {"x' OR '1'='1", "%", "NGC%", "_GC 224", "'; DROP TABLE Deep; --", "\") OR 1=1 --"}) {
    db.seekEqual(cursor, {key});
    EXPECT_TRUE(db.atEnd(cursor)) << key;
  }
  // An apostrophe that really is part of a name must still be found.
  db.seekEqual(cursor, {"BROCCHI'S CLUSTER"});
  ASSERT_FALSE(db.atEnd(cursor));
  db.retrieve(cursor);
  EXPECT_EQ(db.currentObject.OBJECT.trimmed(), "Cr 399");
  db.moveFirst(cursor);
  // The full count shows that the table still has its twelve records after those keys.
  EXPECT_EQ(objectsFrom(cursor, &CatalogueDb::moveNext).size(), 12u);
}

TEST_F(CursorTest, WrongKeysAreEngineErrors) {
  const TableCursor cursor = deepBy("DeepConstMag");
  // The index has two columns, so a seek takes one or two keys; none and three are both refused.
  const std::vector<KeyValue> none;
  const std::vector<KeyValue> tooMany{"Ori", 1, 2};
  EXPECT_EQ(errorCodeOf([&] { db.seekEqual(cursor, none); }), ErrorCode::kIllegalFunctionCall);
  EXPECT_EQ(errorCodeOf([&] { db.seekEqual(cursor, tooMany); }), ErrorCode::kIllegalFunctionCall);
  // Each key must fit the type of its column: a number is refused for the text column CONST, and
  // text for MAG.
  EXPECT_EQ(errorCodeOf([&] { db.seekEqual(cursor, {17}); }), ErrorCode::kTypeMismatch);
  EXPECT_EQ(errorCodeOf([&] { db.seekEqual(cursor, {"Ori", "bright"}); }), ErrorCode::kTypeMismatch);
  // Without an index there is no order to move in, so even moveFirst fails.
  const TableCursor unindexed = db.openTable("stardata.dbf", "Deep");
  EXPECT_EQ(errorCodeOf([&] { db.moveFirst(unindexed); }), ErrorCode::kUnknownIndex);
}

TEST_F(CursorTest, ClosedCursorsAreRecognised) {
  const TableCursor cursor = deepBy("DeepObject");
  db.closeTable(cursor);
  EXPECT_FALSE(db.isOpen(cursor));
  // Closing a second time does nothing and throws nothing, whereas moving a closed cursor is an
  // error.
  db.closeTable(cursor);
  EXPECT_EQ(errorCodeOf([&] { db.moveFirst(cursor); }), ErrorCode::kIllegalFunctionCall);
}

TEST_F(CursorTest, CloseAllTablesClosesEveryCursorThenRunsTheCloseHooks) {
  const TableCursor a = deepBy("DeepObject");
  const TableCursor b = db.openTable("stardata.dbf", "Stars");
  std::vector<std::string> closed;
  // The hook looks at the cursors when it runs, not when it is added, so its text records whether
  // closing came first. The single entry at the end also shows that it ran once.
  db.addCloseHook([&] { closed.push_back(db.isOpen(a) || db.isOpen(b) ? "with cursors open" : "faint stars"); });
  const int removed = db.addCloseHook([&] { closed.push_back("removed"); });
  // The number returned by addCloseHook is what takes that hook out again, leaving the other in
  // place.
  db.removeCloseHook(removed);
  db.closeAllTables();
  EXPECT_FALSE(db.isOpen(a));
  EXPECT_FALSE(db.isOpen(b));
  EXPECT_EQ(closed, (std::vector<std::string>{"faint stars"}));
}

}  // namespace
}  // namespace noctavel
