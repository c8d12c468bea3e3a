// Both telescope views drawn from the real catalogue at targets across the
// sky, in both forms, with every orientation and a range of fields, against
// an independent projection of the catalogue's own star positions about the
// target: the target star at the centre of both views, every recorded star
// where that projection (mirrored as the telescope shows it) puts it, and
// nothing drawn outside the black fields; the faint-star and catalogue walks
// read by the passes themselves, and read ahead on threads in pieces.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/telescope_views.h"
#include "chart/view_marks.h"
#include "scopes/telescope_panel.h"
#include "shell/chart_parts.h"
#include "support/real_data_program.h"
#include "support/sky_vectors.h"

namespace noctavel {
namespace {

struct Target {
  const char* name;
  double ra, dec;  // the catalogue star nearest to this is the target
};

// The equator, +-40, +-60, +-70, +-80 and within a degree of either pole.
constexpr Target kTargets[] = {
    {"Mintaka", 5.53, -0.3},    {"Vega", 18.6, 38.8},        {"-40", 20.0, -40.0},     {"+60", 1.0, 60.0},
    {"-60", 11.0, -60.0},       {"+70", 18.0, 70.0},         {"-70", 3.0, -70.0},      {"+80", 7.0, 80.0},
    {"delta Cha", 10.76, -80.5}, {"Polaris", 2.53, 89.26},   {"sigma Oct", 21.15, -88.96}};

// Limits that keep each drawing within the 600 entries of the star table.
struct Fields {
  const char* finder;
  const char* main;
  float finderLimit;
};
constexpr Fields kFields[] = {{"30", "5", 5.5f}, {"10", "1", 7.5f}, {"5", "0.5", 8.0f}};
constexpr const char* kOrientations[] = {"", "r", "i", "ir"};

struct Sky : testing::RealDataProgram {
  Sky() {
    screen.screen.setTextRows(60);
    program.shell.pointer = {0, 100, 100};
    drawTelescopePanel(program.screen, telescopePanelInputsOf(program));
    const Framebuffer& frame = screen.screen.framebuffer();
    blackField.assign(640 * 480, false);
    markBlackField(frame, 500, 100);
    markBlackField(frame, 500, 300);
    bare = frame.pixels();
  }

  // The 4-connected black region around a view's centre.
  void markBlackField(const Framebuffer& frame, int x0, int y0) {
    std::vector<std::pair<int, int>> todo{{x0, y0}};
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || x >= 640 || y < 0 || y >= 480) continue;
      const size_t i = static_cast<size_t>(y) * 640 + static_cast<size_t>(x);
      if (blackField[i] || frame.pixel(x, y) != 0) continue;
      blackField[i] = true;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
  }

  // Every bright star of the catalogue.
  void readStars() {
    CatalogueDb& db = program.catalogue;
    const TableCursor stars = db.openTable("stardata.dbf", "Stars");
    db.setIndex(stars, "RightAsc");
    for (db.moveFirst(stars); !db.atEnd(stars); db.moveNext(stars)) {
      db.retrieve(stars);
      catalogue.push_back(db.currentStar);
    }
    db.closeAllTables();
  }

  // The bright star nearest to (ra, dec).
  StarsRecord nearestStar(double ra, double dec) {
    if (catalogue.empty()) readStars();
    StarsRecord best;
    double bestDistance = 1e9;
    for (const StarsRecord& star : catalogue) {
      const double d = testing::separationDegrees(ra, dec, star.RA, star.DEC);
      if (d < bestDistance) {
        bestDistance = d;
        best = star;
      }
    }
    return best;
  }

  // Both views drawn about (ra, dec) in one orientation, every walk read
  // ahead (in pieces of a few hundred records) when `readAhead`.
  void drawViews(bool polar, const char* finderField, const char* mainField, const char* orientation,
                 float finderLimit, float mainLimit, double ra, double dec, bool readAhead = false) {
    program.scopes.finderField = finderField;
    program.scopes.mainField = mainField;
    program.scopes.finderOrientation = orientation;
    program.scopes.mainOrientation = orientation;
    program.scopes.finderMagLimit = finderLimit;
    program.scopes.mainMagLimit = mainLimit;
    program.chart.chartRa = ra;
    program.chart.chartDec = static_cast<float>(dec);
    program.chart.fieldRa = ra;
    program.chart.fieldDec = static_cast<float>(dec);
    program.requests.scopeRedrawRequest = 1;
    if (!readAhead) {
      drawTelescopeViewsOf(program, polar);
      return;
    }
    TelescopeViewInputs in = telescopeViewInputsOf(program);
    in.prefetchFrom = 0;
    in.walkPieces = {300, 4};
    TelescopeViewTables tables = telescopeViewTablesOf(program);
    drawTelescopeViews(in, tables, selectionPagesOf(program), polar);
  }

  std::vector<StarsRecord> catalogue;

  std::vector<bool> blackField;
  std::vector<std::uint8_t> bare;  // the panel before any view is drawn
};

struct Expected {
  double x, y;
};

// Where the independent projection puts (ra, dec) on the screen in a view
// of `field` degrees about (ra0, dec0) whose centre is drawn at (cx, cy).
Expected expectedPixel(bool polar, double field, double ra0, double dec0, double ra, double dec, int cx, int cy,
                       const std::string& orientation) {
  const testing::PlaneOffset plane = testing::stereographicOffset(ra0, dec0, ra, dec);
  const testing::ScreenAxes axes = polar ? testing::polarChartAxes(ra0, dec0) : testing::ScreenAxes{};
  const double scale = 0.96 * 200.0 / field / testing::kRadPerDeg;  // both forms
  double dx = scale * (plane.east * axes.eastX + plane.north * axes.northX);
  double dy = scale * (plane.east * axes.eastY + plane.north * axes.northY);
  if (orientation.find('r') != std::string::npos) dx = -dx;
  if (orientation.find('i') != std::string::npos) dy = -dy;
  return {cx + dx, cy + dy};
}

class ViewsMatchTheSky : public ::testing::TestWithParam<Target> {};

TEST_P(ViewsMatchTheSky, InBothFormsEveryOrientationAndField) {
  const Target& target = GetParam();
  Sky t;
  const StarsRecord centre = t.nearestStar(target.ra, target.dec);
  for (bool polar : {false, true}) {
    if (polar && std::fabs(centre.DEC) < 75.0) continue;
    for (const Fields& fields : kFields) {
      for (const char* orientation : kOrientations) {
        for (const bool readAhead : {false, true}) {
          Program& program = t.program;
          t.drawViews(polar, fields.finder, fields.main, orientation, fields.finderLimit, 10.0f, centre.RA, centre.DEC,
                      readAhead);
          const std::string where = std::string(target.name) + (polar ? " polar" : " stereographic") + " finder " +
                                    fields.finder + " main " + fields.main + " \"" + orientation + "\"" +
                                    (readAhead ? " read ahead" : "");

          int centresFound = 0, checked = 0;
          const PlottedStarTable& table = program.telescopeStars;
          for (int n = 1; n < table.count && n <= PlottedStarTable::kEntries; ++n) {
            const auto& entry = table.entries[n];
            const bool finder = entry[2] < 200;
            double ra = 0.0, dec = 0.0;
            if (entry[0] == 0) {
              ra = program.telescopeStarRecords[n].RA;
              dec = program.telescopeStarRecords[n].DEC;
              if (program.telescopeStarRecords[n].HDNUM == centre.HDNUM) {
                EXPECT_NEAR(entry[1], 500, 1) << where;
                EXPECT_NEAR(entry[2], finder ? 100 : 300, 1) << where;
                ++centresFound;
              }
            } else {
              ra = program.telescopeSaoRecords[n].rightAscensionHours();
              dec = program.telescopeSaoRecords[n].declinationDegrees();
            }
            const double field = std::stod(finder ? fields.finder : fields.main);
            const Expected e = expectedPixel(polar, field, centre.RA, centre.DEC, ra, dec, 500, finder ? 100 : 300,
                                             orientation);
            ++checked;
            ASSERT_NEAR(entry[1], e.x, 2.0) << where << " entry " << n << " at " << ra << " " << dec;
            ASSERT_NEAR(entry[2], e.y, 2.0) << where << " entry " << n << " at " << ra << " " << dec;
          }
          EXPECT_EQ(centresFound, 2) << where << ": the target star in both views";

          // Every bright star the projection puts well inside a field circle is
          // in that view: the walks read all of the field.
          for (const bool finder : {true, false}) {
            const double field = std::stod(finder ? fields.finder : fields.main);
            const int cy = finder ? 100 : 300;
            for (const StarsRecord& star : t.catalogue) {
              if (testing::separationDegrees(centre.RA, centre.DEC, star.RA, star.DEC) > field) continue;
              const Expected e = expectedPixel(polar, field, centre.RA, centre.DEC, star.RA, star.DEC, 500, cy,
                                               orientation);
              if (std::hypot(e.x - 500, e.y - cy) > 92) continue;
              bool recorded = false;
              for (int n = 1; n < table.count && n <= PlottedStarTable::kEntries; ++n) {
                recorded |= table.entries[n][0] == 0 && (table.entries[n][2] < 200) == finder &&
                            program.telescopeStarRecords[n].HDNUM == star.HDNUM;
              }
              EXPECT_TRUE(recorded) << where << (finder ? " finder" : " main scope") << " misses HD " << star.HDNUM;
            }
          }
          EXPECT_GE(checked, 5) << where;

          // Whatever the views draw stays on the black fields of the panel (the
          // labels beside them change with the set-up).
          const std::vector<std::uint8_t>& now = t.screen.screen.framebuffer().pixels();
          for (int y = 0; y < 400; ++y) {
            for (int x = 380; x < 640; ++x) {
              const size_t i = static_cast<size_t>(y) * 640 + static_cast<size_t>(x);
              const bool nearAView = std::hypot(x - 500, y - 100) < 120 || std::hypot(x - 500, y - 300) < 120;
              if (now[i] == t.bare[i] || !nearAView) continue;
              ASSERT_TRUE(t.blackField[i])
                  << where << ": lit pixel off the black field at " << x << "," << y << " was " << int(t.bare[i])
                  << " now " << int(now[i]);
            }
          }
        }
      }
    }
  }
}

// North and east at each view's rim, against the independent projection of
// points just north (towards the pole) and just east (increasing right
// ascension) of the target, mirrored as the telescope shows them: the tick
// is drawn where that direction meets the rim, in every orientation and in
// both forms.
class MarksMatchTheSky : public ::testing::TestWithParam<Target> {};

TEST_P(MarksMatchTheSky, NorthAndEastInEveryOrientation) {
  const Target& target = GetParam();
  Sky t;
  for (bool polar : {false, true}) {
    if (polar && std::fabs(target.dec) < 75.0) continue;
    for (const char* orientation : kOrientations) {
      t.drawViews(polar, "10", "1", orientation, 5.0f, 6.0f, target.ra, target.dec);
      const Framebuffer& frame = t.screen.screen.framebuffer();
      for (const bool finder : {true, false}) {
        const double field = finder ? 10.0 : 1.0;
        const int cy = finder ? 100 : 300;
        for (const double angle : {0.0, 90.0}) {
          const auto [ra, dec] = testing::offsetPoint(target.ra, target.dec, field / 20.0, angle);
          const Expected e = expectedPixel(polar, field, target.ra, target.dec, ra, dec, 500, cy, orientation);
          const double length = std::hypot(e.x - 500, e.y - cy);
          const double ux = (e.x - 500) / length, uy = (e.y - cy) / length;
          const std::string where = std::string(target.name) + (polar ? " polar" : " stereographic") +
                                    (finder ? " finder" : " main") + " \"" + orientation + "\" " +
                                    (angle == 0.0 ? "north" : "east");
          // The middle of the tick, and nothing of it a quarter turn away.
          const int x = static_cast<int>(std::lround(500 + 89 * ux)), y = static_cast<int>(std::lround(cy + 89 * uy));
          auto litNear = [&](int px, int py) {
            int lit = 0;
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx) lit += frame.pixel(px + dx, py + dy) == kViewMarkColour;
            return lit > 0;
          };
          EXPECT_TRUE(litNear(x, y)) << where << " tick expected at " << x << "," << y;
          const int qx = static_cast<int>(std::lround(500 - 89 * uy)), qy = static_cast<int>(std::lround(cy + 89 * ux));
          const int other = static_cast<int>(std::lround(500 + 89 * uy)), otherY = static_cast<int>(std::lround(cy - 89 * ux));
          // The two marks are a quarter turn apart: one of those two places
          // holds the other mark, so exactly one is lit.
          const bool a = litNear(qx, qy), b = litNear(other, otherY);
          EXPECT_NE(a, b) << where << ": the other mark a quarter turn away";
          // The letter inward of its tick.
          const char letter = angle == 0.0 ? 'N' : 'E';
          const int lx = static_cast<int>(std::lround(500 + kLetterRadius * ux));
          const int ly = static_cast<int>(std::lround(cy + kLetterRadius * uy));
          int letterPixels = 0;
          for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx) letterPixels += frame.pixel(lx + dx, ly + dy) == kViewMarkColour;
          EXPECT_GE(letterPixels, 8) << where << " letter " << letter;
        }
      }
    }
  }
}

// A view across 0 hours shows the faint stars on both sides of it: even far
// from the Milky Way the sky holds more than one star of the 9th magnitude
// or brighter in every square degree, so each half of a 5-degree finder view
// on the equator (some 10 square degrees) has several.
TEST(FaintStarsMatchTheSky, AViewAcrossZeroHoursShowsBothSides) {
  Sky t;
  for (const double centreRa : {23.98, 0.0, 0.02}) {
    t.drawViews(false, "5", "0.5", "", 9.0f, 9.0f, centreRa, 0.0);
    int west = 0, east = 0;
    const PlottedStarTable& table = t.program.telescopeStars;
    for (int n = 1; n < table.count && n <= PlottedStarTable::kEntries; ++n) {
      if (table.entries[n][0] != 1 || table.entries[n][2] >= 200) continue;  // finder stars of the star files
      const double ra = t.program.telescopeSaoRecords[n].rightAscensionHours();
      (ra > 12.0 ? west : east) += 1;
    }
    EXPECT_GE(west, 5) << "centre " << centreRa << " h: stars before 0 h";
    EXPECT_GE(east, 5) << "centre " << centreRa << " h: stars after 0 h";
  }
}

// Deep-sky objects where the independent projection of their J2000 places
// (typed in here, not read from the catalogue) puts them about a view's
// centre: M32 south of M31 and M110 north-west of it, NGC 188 four degrees
// from the pole in a polar finder view about Polaris; each in every
// orientation, the walks read by the passes and read ahead. The catalogue's
// places may differ from these by a fraction of an arcminute.
TEST(DeepSkyMatchesTheSky, ObjectsStandWhereTheirPlacesPutThem) {
  struct Object {
    const char* name;
    double ra, dec;  // hours, degrees
    bool finder;     // the view it is looked for in
  };
  struct Case {
    bool polar;
    double ra, dec;
    const char *finderField, *mainField;
    std::vector<Object> objects;
  };
  const Case cases[] = {
      {false, 0.712306, 41.26917, "5", "1",
       {{"M31", 0.712306, 41.26917, true}, {"M31", 0.712306, 41.26917, false}, {"M32", 0.711611, 40.86528, true},
        {"M32", 0.711611, 40.86528, false}, {"M110", 0.672806, 41.68528, true}}},
      {true, 2.530301, 89.26411, "10", "1", {{"NGC 188", 0.791222, 85.25500, true}}},
  };
  Sky t;
  for (const Case& c : cases) {
    for (const char* orientation : kOrientations) {
      for (const bool readAhead : {false, true}) {
        t.drawViews(c.polar, c.finderField, c.mainField, orientation, 6.0f, 6.0f, c.ra, c.dec, readAhead);
        for (const Object& object : c.objects) {
          const std::string where = std::string(object.name) + (object.finder ? " finder" : " main scope") + " \"" +
                                    orientation + "\"" + (readAhead ? " read ahead" : "");
          const double field = std::stod(object.finder ? c.finderField : c.mainField);
          const int cy = object.finder ? 100 : 300;
          const Expected e = expectedPixel(c.polar, field, c.ra, c.dec, object.ra, object.dec, 500, cy, orientation);
          const PlottedObjectTable& table = t.program.plottedObjects;
          int found = 0;
          for (int n = 1; n < table.count && n <= PlottedObjectTable::kEntries; ++n) {
            const PlottedObject& entry = table.entries[n];
            if ((entry.y < 200) != object.finder ||
                CatalogueDb::textCompare(std::string_view(entry.name.data(), entry.name.size()), object.name) != 0) {
              continue;
            }
            ++found;
            // Two pixels, and an arcminute at the view's scale.
            const double tolerance = 2.0 + 0.96 * 200.0 / field / 60.0;
            EXPECT_NEAR(entry.x, e.x, tolerance) << where;
            EXPECT_NEAR(entry.y, e.y, tolerance) << where;
          }
          EXPECT_EQ(found, 1) << where;
        }
      }
    }
  }
}

// A target's name as a test name: letters and digits, the signs spelt out.
std::string targetName(const ::testing::TestParamInfo<Target>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    else if (*c == '-') name += "minus";
    else if (*c == '+') name += "plus";
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Targets, MarksMatchTheSky, ::testing::ValuesIn(kTargets), targetName);

INSTANTIATE_TEST_SUITE_P(Targets, ViewsMatchTheSky, ::testing::ValuesIn(kTargets), targetName);

}  // namespace
}  // namespace noctavel
