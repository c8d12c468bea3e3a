// The catalogue the build makes from data/sources: its size, the invariants
// on every row, and objects every observer knows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "catalogue/catalogue_db.h"
#include "chart/constellation_tables.h"
#include "common/errors.h"
#include "common/working_directory.h"

namespace noctavel {
namespace {

// Queries the built catalogue through CatalogueDb and checks the records that come back. The
// helpers open a cursor on one table of stardata.dbf with a chosen index, then seek or walk it;
// retrieve fills the current record of that table, which the assertions read. That record belongs
// to db and not to the cursor, so a value needed after a later retrieve has to be copied first.
// GoogleTest makes a new fixture for each test, so cursors and records don't carry over.
class RealCatalogue : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / "stardata.dbf"))
        << "build the data directory first";
  }

  CatalogueDb db{NOCTAVEL_TEST_DATA_DIR};

  TableCursor open(const char* table, const char* index) {
    const TableCursor cursor = db.openTable("stardata.dbf", table);
    db.setIndex(cursor, index);
    return cursor;
  }

  // On true the record found stays in db.currentObject for the caller to check; on false nothing
  // is retrieved, so that record says nothing about `name`.
  bool findObject(const std::string& name, const char* index = "DeepObject") {
    const TableCursor cursor = open("Deep", index);
    db.seekEqual(cursor, {name});
    if (db.atEnd(cursor)) return false;
    db.retrieve(cursor);
    return true;
  }

  // Calls `visit` with each record of a full walk of the table.
  template <typename Visit>
  int walk(const char* table, const char* index, Visit visit) {
    const TableCursor cursor = open(table, index);
    int count = 0;
    // retrieve comes before visit so that the callback can read the current record of the table;
    // an empty table gives 0 without a call.
    for (db.moveFirst(cursor); !db.atEnd(cursor); db.moveNext(cursor)) {
      db.retrieve(cursor);
      visit();
      ++count;
    }
    return count;
  }
};

TEST_F(RealCatalogue, HasEveryBrightStarAndTheDeepSkyObjects) {
  const int stars = walk("Stars", "Hdcat", [] {});
  EXPECT_EQ(stars, 9096) << "every star of the Bright Star Catalogue";
  std::map<std::string, int> byType;
  int darkWithMagnitude = 0;
  int darkCataloguesOtherwise = 0;
  const int objects = walk("Deep", "DeepRADec", [&] {
    const std::string type(db.currentObject.TYPE.trimmed());
    ++byType[type];
    if (type == "DARK NEBULA" && db.currentObject.MAG != kUnknownMagnitude) ++darkWithMagnitude;
    const std::string_view object = db.currentObject.OBJECT.view();
    // The blank after the prefix is part of the match: "B 33" counts as a dark-catalogue name,
    // while a name that merely begins with B doesn't.
    if ((object.starts_with("B ") || object.starts_with("LDN ")) && type != "DARK NEBULA") ++darkCataloguesOtherwise;
  });
  EXPECT_GE(objects, 18000);
  EXPECT_LE(objects, 19500);
  EXPECT_GE(byType["DARK NEBULA"], 1900);
  EXPECT_EQ(darkWithMagnitude, 0) << "an opacity class is no magnitude";
  EXPECT_EQ(darkCataloguesOtherwise, 0);
  for (const char* type : {"GALAXY", "OPEN CLUSTER", "GLOBULAR CLUSTER", "PLANETARY NEBULA", "BRIGHT NEBULA"}) {
    EXPECT_GT(byType[type], 0) << type;
  }
}

TEST_F(RealCatalogue, EveryRowKeepsTheInvariants) {
  ConstellationTable constellations;
  ShowconTable showcon;
  loadConstellationTables(WorkingDirectory(NOCTAVEL_TEST_DATA_DIR), constellations, showcon);

  std::set<std::int32_t> hdNumbers;
  walk("Stars", "Hdcat", [&] {
    hdNumbers.insert(db.currentStar.HDNUM);
    // The constellation follows the first four characters: "Alp Ori" gives "Ori". substr throws if
    // the text is shorter than that.
    const std::string_view suffix = db.currentStar.CONSTELLATION.view().substr(4);
    EXPECT_TRUE(std::any_of(showcon.begin(), showcon.end(),
                            [&](const ShowconEntry& e) { return CatalogueDb::textCompare(e.suffix, suffix) == 0; }))
        << db.currentStar.CONSTELLATION.view();
  });
  // Needs hdNumbers filled by the walk above. A name whose HDCAT has no star would break the step
  // from name to star that the Sirius test takes.
  walk("StarName", "Hdcat", [&] { EXPECT_TRUE(hdNumbers.contains(db.currentStarName.HDCAT)) << db.currentStarName.HDCAT; });
  walk("Deep", "DeepObject", [&] {
    EXPECT_TRUE(constellationFullName(constellations, db.currentObject.CONST.trimmed()).has_value())
        << db.currentObject.OBJECT.view();
  });
}

TEST_F(RealCatalogue, Betelgeuse) {
  const TableCursor stars = open("Stars", "Hdcat");
  db.seekEqual(stars, {39801});
  ASSERT_FALSE(db.atEnd(stars));
  db.retrieve(stars);
  EXPECT_EQ(db.currentStar.CONSTELLATION.view(), "Alp Ori");
  EXPECT_GE(db.currentStar.VISMAG, 4);
  EXPECT_LE(db.currentStar.VISMAG, 6);
  // Index 2 is the class letter, as two characters come before it: Sirius below reads "  A1Vm",
  // whose leading blanks trimmed leaves in place.
  EXPECT_EQ(db.currentStar.SPECTRALTYPE[2], 'M');
  const TableCursor names = open("StarName", "Hdcat");
  db.seekEqual(names, {39801});
  ASSERT_FALSE(db.atEnd(names));
  db.retrieve(names);
  EXPECT_EQ(db.currentStarName.NAME.trimmed(), "Betelgeuse");
}

TEST_F(RealCatalogue, SiriusIsADoubleStarWithItsSeparation) {
  const TableCursor names = open("StarName", "Star");
  db.seekEqual(names, {"SIRIUS"});
  ASSERT_FALSE(db.atEnd(names));
  db.retrieve(names);
  const TableCursor stars = open("Stars", "Hdcat");
  db.seekEqual(stars, {db.currentStarName.HDCAT});
  db.retrieve(stars);
  EXPECT_EQ(db.currentStar.HDNUM, 48915);
  EXPECT_EQ(db.currentStar.CONSTELLATION.view(), "Alp CMa");
  EXPECT_GT(db.currentStar.SEPCOMP, 0);
  EXPECT_EQ(db.currentStar.SPECTRALTYPE.trimmed(), "  A1Vm");
  // Held in tenths of a milli-arcsecond: 379.21 becomes 3792.
  EXPECT_EQ(db.currentStar.DIS, 3792);  // 379.21 milli-arcseconds
  EXPECT_EQ(db.currentStar.DELTAMAG, 1030);
  EXPECT_EQ(db.currentStar.SEPCOMP, 1120);
}

TEST_F(RealCatalogue, EveryMessierObjectIsFoundWithoutABlank) {
  for (int number = 1; number <= 110; ++number) {
    EXPECT_TRUE(findObject("M" + std::to_string(number))) << number;
  }
  // Messier keys are stored without a blank, unlike "NGC 7000" or "B 33", and the seek doesn't
  // bridge the difference.
  EXPECT_FALSE(findObject("M 31"));
}

TEST_F(RealCatalogue, EveryNameHasItsObjectAndEveryDesignationItsStar) {
  std::set<std::string> objects;
  // Each name is copied into a std::string of its own because the next retrieve refills
  // currentObject.
  walk("Deep", "DeepObject", [&] { objects.insert(std::string(db.currentObject.OBJECT.trimmed())); });
  const int names = walk("DeepName", "Name", [&] {
    EXPECT_TRUE(objects.contains(std::string(db.currentDeepName.OBJECT.trimmed()))) << db.currentDeepName.NAME.view();
  });
  // Multiplying before dividing keeps the factor at one and a half: 18000 objects call for more
  // than 27000 names, whereas 3 / 2 alone would be 1.
  EXPECT_GT(names, static_cast<int>(objects.size()) * 3 / 2);
  std::set<std::int32_t> stars;
  walk("Stars", "Hdcat", [&] { stars.insert(db.currentStar.HDNUM); });
  walk("StarDesignation", "Designation",
       [&] { EXPECT_TRUE(stars.contains(db.currentStarDesignation.HDNUM)) << db.currentStarDesignation.DESIGNATION.view(); });
}

TEST_F(RealCatalogue, Ngc224AndM31AreOneObjectInAndromeda) {
  ASSERT_TRUE(findObject("M31"));
  // A copy, so that the checks on M31 at the end don't depend on currentObject after the second
  // findObject.
  const DeepRecord m31 = db.currentObject;
  const TableCursor names = open("DeepName", "Name");
  db.seekEqual(names, {"NGC224"});
  ASSERT_FALSE(db.atEnd(names));
  db.retrieve(names);
  EXPECT_EQ(db.currentDeepName.OBJECT.trimmed(), "M31");
  // A separate entry would be named in the spaced form that "NGC 7000" has, so this is the key to
  // try.
  EXPECT_FALSE(findObject("NGC 224")) << "one object, not two";
  EXPECT_EQ(m31.AKA.trimmed(), "Andromeda Galaxy");
  EXPECT_EQ(m31.CONST.trimmed(), "And");
  EXPECT_EQ(m31.TYPE.trimmed(), "GALAXY");
}

TEST_F(RealCatalogue, WellKnownObjectsHaveTheirObserversVMagnitudes) {
  const std::pair<const char*, double> cases[] = {
      {"M49", 8.4}, {"NGC 185", 9.2}, {"NGC 4565", 10.4}, {"NGC 104", 4.1}, {"M31", 3.4}, {"M42", 4.0},
  };
  for (const auto& [object, v] : cases) {
    ASSERT_TRUE(findObject(object)) << object;
    EXPECT_NEAR(db.currentObject.MAG / 10.0, v, 0.6) << object;
    EXPECT_EQ(db.currentObject.BAND.trimmed(), "V") << object;
  }
}

TEST_F(RealCatalogue, TheMagellanicCloudsAreFoundWhereTheyAre) {
  const std::tuple<const char*, double, double, const char*> cases[] = {
      {"LMC", 5.39, -69.76, "Dor"}, {"SMC", 0.88, -72.83, "Tuc"}};
  for (const auto& [name, ra, dec, constellation] : cases) {
    const TableCursor names = open("DeepName", "Name");
    db.seekEqual(names, {name});
    ASSERT_FALSE(db.atEnd(names)) << name;
    db.retrieve(names);
    ASSERT_TRUE(findObject(std::string(db.currentDeepName.OBJECT.trimmed()))) << name;
    EXPECT_NEAR(db.currentObject.RA, ra, 0.01) << name;
    EXPECT_NEAR(db.currentObject.DEC, dec, 0.1) << name;
    EXPECT_EQ(db.currentObject.CONST.trimmed(), constellation) << name;
    EXPECT_EQ(db.currentObject.TYPE.trimmed(), "GALAXY") << name;
  }
}

TEST_F(RealCatalogue, M42IsABrightNebulaInOrion) {
  ASSERT_TRUE(findObject("M42"));
  EXPECT_EQ(db.currentObject.TYPE.trimmed(), "BRIGHT NEBULA");
  EXPECT_EQ(db.currentObject.CONST.trimmed(), "Ori");
}

TEST_F(RealCatalogue, OrionHasABarnardDarkNebula) {
  const TableCursor cursor = open("Deep", "DeepConstDescrMag");
  db.seekEqual(cursor, {"Ori", "DARK NEBULA"});
  bool barnard = false;
  while (!db.atEnd(cursor) && !barnard) {
    db.retrieve(cursor);
    // The seek fixes only the constellation and the type, and moveNext runs on into whatever
    // follows them in the index, so the loop itself has to notice where Orion's dark nebulae end.
    if (CatalogueDb::textCompare(db.currentObject.TYPE.view(), "DARK NEBULA") != 0 ||
        CatalogueDb::textCompare(db.currentObject.CONST.view(), "Ori") != 0) {
      break;
    }
    barnard = db.currentObject.OBJECT.view().starts_with("B ");
    db.moveNext(cursor);
  }
  EXPECT_TRUE(barnard);
  ASSERT_TRUE(findObject("B 33"));
  EXPECT_EQ(db.currentObject.CONST.trimmed(), "Ori");
}

TEST_F(RealCatalogue, Ngc7000HasItsCommonName) {
  ASSERT_TRUE(findObject("NGC 7000"));
  EXPECT_EQ(db.currentObject.AKA.trimmed(), "North America Nebula");
  // Capitals find the mixed-case name checked above, so this lookup also covers matching without
  // regard to case.
  ASSERT_TRUE(findObject("NORTH AMERICA NEBULA", "DeepAka"));
  EXPECT_EQ(db.currentObject.OBJECT.trimmed(), "NGC 7000");
}


// The place queries against positions known from the star and object
// catalogues, against a full walk of the table over the same region, and
// at the edges of their boxes: right ascension from its start up to, not
// including, its end.
TEST_F(RealCatalogue, PlaceQueriesReadWhatLiesInTheirRegion) {
  const TableCursor stars = open("Stars", "RightAsc");
  const TableCursor deep = open("Deep", "DeepRADec");
  ASSERT_TRUE(db.hasPlaceIndex(stars));
  ASSERT_TRUE(db.hasPlaceIndex(deep));
  const auto hdNumbers = [&](const SkyBox& box) {
    std::set<std::int32_t> numbers;
    for (const auto& star : db.starsWithin(stars, box)) numbers.insert(star.record.HDNUM);
    return numbers;
  };
  // Orion's belt: Mintaka 5h32m00s -0 18', Alnilam 5h36m13s -1 12',
  // Alnitak 5h40m46s -1 57'; Betelgeuse 5h55m10s +7 24' lies outside.
  const std::set<std::int32_t> belt = hdNumbers({5.50, 5.70, -2.1, -0.1});
  for (const std::int32_t hd : {36486, 37128, 37742}) EXPECT_TRUE(belt.contains(hd)) << "HD " << hd;
  EXPECT_FALSE(belt.contains(39801));
  EXPECT_TRUE(hdNumbers({5.90, 5.94, 7.3, 7.5}).contains(39801));
  // The Orion Nebula, 5h35m17s -5 23'.
  bool nebula = false;
  for (const auto& object : db.objectsWithin(deep, {5.55, 5.62, -5.6, -5.2})) {
    nebula = nebula || object.record.OBJECT.trimmed() == "M42";
  }
  EXPECT_TRUE(nebula);

  // Every star a walk of the whole table finds within a region around the
  // pole and across the equator, once each.
  for (const SkyBox& box : {SkyBox{5.0, 6.5, -10.0, 10.0}, SkyBox{0.0, 24.0, 80.0, 90.0}}) {
    std::multiset<std::int32_t> walked;
    for (db.moveFirst(stars); !db.atEnd(stars); db.moveNext(stars)) {
      db.retrieve(stars);
      const StarsRecord& star = db.currentStar;
      if (star.RA >= box.raFrom && star.RA < box.raTo && star.DEC >= box.decFrom && star.DEC <= box.decTo) {
        walked.insert(star.HDNUM);
      }
    }
    std::multiset<std::int32_t> queried;
    for (const auto& star : db.starsWithin(stars, box)) queried.insert(star.record.HDNUM);
    EXPECT_FALSE(walked.empty());
    EXPECT_EQ(queried, walked) << box.raFrom << ".." << box.raTo << " h, " << box.decFrom << ".." << box.decTo;
  }

  // Betelgeuse's own right ascension starts a box and ends one.
  const auto found = db.starsWithin(stars, {5.90, 5.94, 7.3, 7.5});
  const auto betelgeuse = std::find_if(found.begin(), found.end(), [](const auto& s) { return s.record.HDNUM == 39801; });
  ASSERT_NE(betelgeuse, found.end());
  const double ra = betelgeuse->record.RA;
  EXPECT_TRUE(hdNumbers({ra, ra + 0.01, 7.3, 7.5}).contains(39801));
  EXPECT_FALSE(hdNumbers({ra - 0.01, ra, 7.3, 7.5}).contains(39801));
  const double dec = betelgeuse->record.DEC;
  EXPECT_TRUE(hdNumbers({5.90, 5.94, dec, dec}).contains(39801)) << "declinations include both ends";

  // A query of the other kind of table is an illegal function call.
  for (const auto& wrongTable : std::initializer_list<std::function<void()>>{
           [&] { db.starsWithin(deep, {0.0, 24.0, -90.0, 90.0}); },
           [&] { db.objectsWithin(stars, {0.0, 24.0, -90.0, 90.0}); }}) {
    try {
      wrongTable();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kIllegalFunctionCall);
    }
  }
}
}  // namespace
}  // namespace noctavel
