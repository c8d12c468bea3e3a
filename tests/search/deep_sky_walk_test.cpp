/*
 * Checks the deep-sky search by comparing it with a plain filter over the whole table of the real
 * catalogue. Walks drives a DeepSkyWalk to its end and copies out the hits, while expectedHit
 * states the rules for a single record. The other tests pin down what that comparison leaves open:
 * the order of the hits, objects lying exactly on a window's edge, windows that hold nothing,
 * unknown magnitudes and masks that are refused. Walks and table reads share
 * catalogue.currentObject, so records are kept as copies.
 */
#include "search/deep_sky_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/errors.h"
#include "search/search_fixture.h"

namespace noctavel {
namespace {

using testing::SearchProgram;
using C = SearchCriteria;

// Builds criteria in one line for the case tables. Only the parts named in the mask count; the
// others are passed as 0 or an empty text. Magnitudes are in tenths, so 50 to 100 means 5.0 to
// 10.0, and are taken as int to spare the callers a cast.
SearchCriteria criteria(int mask, std::string constellation, std::string type, double raMin, double raMax,
                        double decMin, double decMax, int magMin, int magMax) {
  SearchCriteria c;
  c.mask = mask;
  c.constellation = std::move(constellation);
  c.type = std::move(type);
  c.raMin = raMin;
  c.raMax = raMax;
  c.decMin = decMin;
  c.decMax = decMax;
  c.magMin = static_cast<std::int16_t>(magMin);
  c.magMax = static_cast<std::int16_t>(magMax);
  return c;
}

struct Walks : SearchProgram {
  // nextHit leaves the hit in catalogue.currentObject, where the next call replaces it, so each
  // one is copied at once.
  std::vector<DeepRecord> hits(const SearchCriteria& c) {
    std::vector<DeepRecord> found;
    DeepSkyWalk walk(program.catalogue, c);
    while (walk.nextHit()) found.push_back(program.catalogue.currentObject);
    EXPECT_FALSE(walk.nextHit()) << "ended walks stay ended";
    return found;
  }
  std::vector<std::string> names(const SearchCriteria& c) {
    std::vector<std::string> out;
    for (const DeepRecord& object : hits(c)) out.emplace_back(object.OBJECT.trimmed());
    return out;
  }
  // Every record of the table, read in designation order.
  const std::vector<DeepRecord>& everyObject() {
    // The table is read on the first call only and kept in the member, since the comparison asks
    // for it once per case. The returned reference stays good because the filled vector is not
    // changed again.
    if (all.empty()) {
      CatalogueDb& db = program.catalogue;
      const TableCursor deep = db.openTable("stardata.dbf", "Deep");
      db.setIndex(deep, "DeepObject");
      for (db.moveFirst(deep); !db.atEnd(deep); db.moveNext(deep)) {
        db.retrieve(deep);
        all.push_back(db.currentObject);
      }
      db.closeTable(deep);
    }
    return all;
  }
  std::vector<DeepRecord> all;
};

// The hits a full read of the table finds: the text criteria equal, right
// ascension from its minimum up to (not including) its maximum, declination
// strictly inside its window, magnitude from its minimum (strictly above it
// with coordinates) to below its maximum.
bool expectedHit(const DeepRecord& o, const SearchCriteria& c) {
  // textCompare ignores case, as the walk must: the cases ask for "ori" and "globular cluster" and
  // still expect hits.
  if (c.has(C::kConstellation) && CatalogueDb::textCompare(o.CONST.view(), c.constellation) != 0) return false;
  if (c.has(C::kType) && CatalogueDb::textCompare(o.TYPE.view(), c.type) != 0) return false;
  const bool coordinates = c.has(C::kCoordinates);
  if (coordinates && !(o.RA >= c.raMin && o.RA < c.raMax && o.DEC > c.decMin && o.DEC < c.decMax)) return false;
  if (c.has(C::kMagnitude)) {
    // The lower magnitude limit depends on the coordinates criterion. With a minimum of 50, an
    // object of magnitude 5.0 is found by magnitude alone but not once coordinates are asked for
    // as well.
    const bool aboveMin = coordinates ? o.MAG > c.magMin : o.MAG >= c.magMin;
    if (!aboveMin || o.MAG >= c.magMax) return false;
  }
  return true;
}

TEST(DeepSkyWalk, EveryCombinationFindsWhatAFullReadFinds) {
  const SearchCriteria cases[] = {
      criteria(C::kConstellation, "Ori", "", 0, 0, 0, 0, 0, 0),
      criteria(C::kConstellation, "Vul", "", 0, 0, 0, 0, 0, 0),  // the last constellation in the index
      criteria(C::kMagnitude, "", "", 0, 0, 0, 0, 50, 100),
      criteria(C::kConstellation | C::kMagnitude, "ori", "", 0, 0, 0, 0, 50, 100),
      criteria(C::kType, "", "globular cluster", 0, 0, 0, 0, 0, 0),
      criteria(C::kConstellation | C::kType, "Ori", "BRIGHT NEBULA", 0, 0, 0, 0, 0, 0),
      criteria(C::kType | C::kMagnitude, "", "GALAXY", 0, 0, 0, 0, 50, 100),
      criteria(C::kConstellation | C::kType | C::kMagnitude, "And", "GALAXY", 0, 0, 0, 0, 0, 125),
      criteria(C::kCoordinates, "", "", 5, 6, -10, 10, 0, 0),
      criteria(C::kCoordinates, "", "", 23.5, 24, -90, 90, 0, 0),  // up to the end of the index
      criteria(C::kConstellation | C::kCoordinates, "Ori", "", 5, 6, -10, 10, 0, 0),
      criteria(C::kCoordinates | C::kMagnitude, "", "", 5, 6, -10, 10, 50, 100),
      criteria(C::kConstellation | C::kCoordinates | C::kMagnitude, "Ori", "", 5, 6, -10, 10, 50, 100),
      criteria(C::kType | C::kCoordinates, "", "PLANETARY NEBULA", 18, 19, -30, 0, 0, 0),
      criteria(C::kConstellation | C::kType | C::kCoordinates, "Sgr", "GLOBULAR CLUSTER", 17, 20, -40, -10, 0, 0),
      criteria(C::kType | C::kCoordinates | C::kMagnitude, "", "OPEN CLUSTER", 6, 8, -20, 20, 50, 90),
      criteria(30, "Sgr", "GLOBULAR CLUSTER", 17, 20, -40, -10, 50, 90),
  };
  Walks t;
  for (const SearchCriteria& c : cases) {
    std::vector<std::string> expected;
    for (const DeepRecord& object : t.everyObject()) {
      if (expectedHit(object, c)) expected.emplace_back(object.OBJECT.trimmed());
    }
    // The walk lists its hits in an order that depends on the criteria, the full read in
    // designation order. Sorting both leaves only the question of which objects were found, and a
    // hit listed twice would still show.
    std::vector<std::string> found = t.names(c);
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    // Two empty lists would agree without proving anything, so each case must have something to
    // find.
    EXPECT_FALSE(expected.empty()) << "mask " << c.mask << " " << c.constellation << c.type;
    EXPECT_EQ(found, expected) << "mask " << c.mask << " " << c.constellation << c.type;
  }
}

TEST(DeepSkyWalk, AMagnitudeWindowListsObjectsBrightestFirst) {
  Walks t;
  const std::vector<DeepRecord> hits = t.hits(criteria(C::kType | C::kMagnitude, "", "galaxy", 0, 0, 0, 0, 50, 100));
  // An order can only be judged on several hits, and front() and back() need at least one.
  ASSERT_GT(hits.size(), 3u);
  EXPECT_GE(hits.front().MAG, 50);
  EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](const DeepRecord& a, const DeepRecord& b) { return a.MAG < b.MAG; }));
  EXPECT_LT(hits.back().MAG, 100);
}

// Each limit is set exactly on the value of a known object, so a strict comparison and an
// inclusive one give different answers.
TEST(DeepSkyWalk, WindowEdges) {
  Walks t;
  const DeepRecord vdb38 = t.object("VdB 38");      // magnitude 5.8, at 5.37 h, +8.3 degrees
  const DeepRecord ngc1909 = t.object("NGC 1909");  // at 5.03 h, -7.9 degrees
  auto listed = [&](const SearchCriteria& c, const DeepRecord& object) {
    const std::vector<std::string> found = t.names(c);
    return std::find(found.begin(), found.end(), object.OBJECT.trimmed()) != found.end();
  };
  // VdB 38 has MAG 58. A minimum of 58 lists it by magnitude alone; with coordinates the minimum
  // is exclusive, so it takes 57 to list it.
  EXPECT_TRUE(listed(criteria(C::kMagnitude, "", "", 0, 0, 0, 0, vdb38.MAG, 100), vdb38));
  EXPECT_FALSE(listed(criteria(C::kCoordinates | C::kMagnitude, "", "", 5, 6, -10, 10, vdb38.MAG, 100), vdb38));
  EXPECT_TRUE(listed(criteria(C::kCoordinates | C::kMagnitude, "", "", 5, 6, -10, 10, vdb38.MAG - 1, 100), vdb38));
  // Declination is exclusive at both ends. Right ascension includes its minimum and excludes its
  // maximum, so two adjoining windows share no object.
  EXPECT_FALSE(listed(criteria(C::kCoordinates, "", "", 5, 6, ngc1909.DEC, 10, 0, 0), ngc1909));
  EXPECT_FALSE(listed(criteria(C::kCoordinates, "", "", 5, 6, -10, ngc1909.DEC, 0, 0), ngc1909));
  EXPECT_FALSE(listed(criteria(C::kCoordinates, "", "", ngc1909.RA - 1, ngc1909.RA, -10, 10, 0, 0), ngc1909));
  EXPECT_TRUE(listed(criteria(C::kCoordinates, "", "", ngc1909.RA, 6, -10, 10, 0, 0), ngc1909));
}

TEST(DeepSkyWalk, EmptyWindowsListNothing) {
  // A minimum above its maximum is no error: no record can meet both limits, and the walk ends
  // without a hit.
  const SearchCriteria cases[] = {
      criteria(C::kCoordinates, "", "", 23, 1, -90, 90, 0, 0),  // not taken round 0 hours
      criteria(C::kConstellation | C::kCoordinates, "Psc", "", 23, 1, -90, 90, 0, 0),
      criteria(C::kMagnitude, "", "", 0, 0, 0, 0, 100, 50),
      criteria(C::kConstellation, "orion", "", 0, 0, 0, 0, 0, 0),  // a full name is no abbreviation
      criteria(C::kType, "", "GALAXIES", 0, 0, 0, 0, 0, 0),
  };
  Walks t;
  for (const SearchCriteria& c : cases) EXPECT_TRUE(t.hits(c).empty()) << "mask " << c.mask;
}

TEST(DeepSkyWalk, UnknownMagnitudesAreNeverListedWithAMagnitudeWindow) {
  Walks t;
  // These answers open the window as wide as it goes: -999.9 becomes -9999 and 99999 is held at
  // 32767. Unknown magnitudes must stay out even then.
  const auto hits = t.hits(criteria(C::kType | C::kMagnitude, "", "PLANETARY NEBULA", 0, 0, 0, 0, magnitudeTenths(-999.9f),
                                    magnitudeTenths(99999.0f)));
  EXPECT_FALSE(hits.empty());
  EXPECT_TRUE(std::none_of(hits.begin(), hits.end(), [](const DeepRecord& o) { return o.MAG == kUnknownMagnitude; }));
  const auto typeOnly = t.hits(criteria(C::kType, "", "PLANETARY NEBULA", 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(std::any_of(typeOnly.begin(), typeOnly.end(), [](const DeepRecord& o) { return o.MAG == kUnknownMagnitude; }))
      << "without a magnitude window they are listed, last";
  EXPECT_EQ(typeOnly.back().MAG, kUnknownMagnitude);
}

// Halves are seen after multiplying by ten: 0.25 gives 2.5 and goes to 2, 0.75 gives 7.5 and goes
// to 8. Answers beyond the range stop at -32768 or 32767 instead of wrapping round.
TEST(MagnitudeTenths, RoundsHalvesToEvenAndStaysInSixteenBits) {
  const struct {
    float answer;
    std::int16_t tenths;
  } cases[] = {{5.0f, 50}, {10.0f, 100}, {0.25f, 2}, {0.75f, 8}, {-1.5f, -15}, {0.0f, 0},
               {99999.0f, 32767}, {-99999.0f, -32768}, {1e30f, 32767}};
  for (const auto& c : cases) EXPECT_EQ(magnitudeTenths(c.answer), c.tenths) << c.answer;
}

TEST(DeepSkyWalk, AMaskWithoutACriterionIsRefused) {
  Walks t;
  for (int mask : {0, 1, 3, 64, 96}) {  // 32 is the altitude criterion
    try {
      // The constructor itself must throw, before any hit is asked for. Mask 96 contains the
      // altitude bit, 32, and is refused all the same because of the 64 beside it.
      DeepSkyWalk walk(t.program.catalogue, criteria(mask, "", "", 0, 0, 0, 0, 0, 0));
      ADD_FAILURE() << "mask " << mask << " accepted";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kIllegalFunctionCall);
    }
  }
}

}  // namespace
}  // namespace noctavel
