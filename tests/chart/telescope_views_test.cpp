// The telescope views drawn from the real catalogue of the build: what the
// star passes and the deep-sky pass draw and record, the quiet case, the
// readout, the mirroring, full tables and walks that must always end.

#include "chart/telescope_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "chart/deep_sky_pass.h"
#include "chart/field_view.h"
#include "chart/main_chart.h"
#include "chart/polar_projection.h"
#include "chart/star_files.h"
#include "chart/stereographic_projection.h"
#include "chart/telescope_star_pass.h"
#include "scopes/telescope_panel.h"
#include "search/finder_chart.h"
#include "screen/png_writer.h"
#include "shell/chart_parts.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "star_file_writer.h"
#include "support/real_data_program.h"

namespace noctavel {
namespace {

using testing::TestProgram;

// Right ascension is in hours and declination in degrees; the Views constructor starts here.
constexpr double kM42Ra = 5.58814;
constexpr float kM42Dec = -5.3911f;

// A program over a copy of the built data with the default set-up
// (finder 5 degrees "ir" to 8.0, main scope 1 degree "r" to 10.0), every
// deep-sky type shown and the pointer resting on the main chart.
struct Views : testing::RealDataProgram {
  Views() {
    screen.screen.setTextRows(60);  // the chart screen's grid
    // With the pointer at x 400 and no redraw request the views take the quiet case and plot no
    // stars, so it rests at x 100 for draw() to do the whole drawing.
    program.shell.pointer = {0, 100, 100};
    centre(kM42Ra, kM42Dec);
  }

  // The telescope field and the main chart move together. The chart declination matters too,
  // because a polar drawing picks its northern or southern star files by it.
  void centre(double ra, float dec) {
    program.chart.fieldRa = ra;
    program.chart.fieldDec = dec;
    program.chart.chartRa = ra;
    program.chart.chartDec = dec;
  }

  void draw(bool polar = false) { drawTelescopeViewsOf(program, polar); }

  // The count is the next free slot, not the number of stars: entries start at 1, so an empty
  // table counts 1 and a full one kEntries + 1.
  int starCount() const { return program.telescopeStars.count; }
  // Holds the source, then x and y on the screen. Source 0 means telescopeStarRecords[n] holds the
  // bright star, source 1 that telescopeSaoRecords[n] holds the faint one.
  const std::array<std::int32_t, 3>& entry(int n) const { return program.telescopeStars.entries[n]; }

  // Entries of the current drawing with that source.
  std::vector<int> entriesFrom(int source) const {
    std::vector<int> found;
    for (int n = 1; n < starCount() && n <= PlottedStarTable::kEntries; ++n) {
      if (entry(n)[0] == source) found.push_back(n);
    }
    return found;
  }

  bool faintStarRecorded(std::int32_t sao) const {
    for (int n : entriesFrom(1)) {
      if (program.telescopeSaoRecords[n].saoNumber == sao) return true;
    }
    return false;
  }

  // Where the current drawing recorded an object, or nullptr.
  const PlottedObject* object(std::string_view name) const {
    // The first match wins. The finder is drawn before the main scope, so an object shown in both
    // views comes back with its finder position. The pointer leads into the live table, and a
    // later drawing may overwrite what it shows.
    const PlottedObjectTable& table = program.plottedObjects;
    for (int n = 1; n < table.count && n <= PlottedObjectTable::kEntries; ++n) {
      const std::string_view entryName(table.entries[n].name.data(), table.entries[n].name.size());
      // The entry name is padded to its full width, so a plain == with a short name such as "M51"
      // would fail.
      if (CatalogueDb::textCompare(entryName, name) == 0) return &table.entries[n];
    }
    return nullptr;
  }

  std::vector<int> pixels(int x1, int y1, int x2, int y2) const {
    std::vector<int> out;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) out.push_back(screen.screen.pixel(x, y));
    }
    return out;
  }

  // Replaces the whole-sky star files of the copy: stars in file order and
  // an index whose every bin starts the walk at record 2.
  void useStarFile(const std::vector<SaoStarRecord>& stars) {
    test_support::writeStarFile(dir / "sao.dat", stars);
    test_support::writeIndexFile(dir / "saoindex.rnd", std::vector<std::int32_t>(kRaIndexRecordsUsed, 1));
    test_support::writeBandIndexFile(dir / "saobands.idx", stars);
  }

  void maybeWriteShot(const std::string& name) const {
    if (const char* shots = std::getenv("NOCTAVEL_SHOT_DIR")) {
      writePng(std::filesystem::path(shots) / name, screen.screen.framebuffer(), screen.screen.palette());
    }
  }
};

// The magnitude code counts hundredths, so 735 is magnitude 7.35. The position is given in hours
// and degrees and turned into the file's own codes.
SaoStarRecord faintStar(std::int32_t sao, std::int16_t magnitudeCode, double ra, double dec) {
  SaoStarRecord star;
  star.saoNumber = sao;
  star.magnitudeCode = magnitudeCode;
  star.spectralCode = {'K', '0', ' '};
  star.raCode = raCodeFor(ra);
  star.decCode = decCodeFor(dec);
  return star;
}

// ---------------------------------------------------------------------------
// Faint stars

TEST(FaintStars, OnlyMagnitudesFromOneToTheLimitAreDrawn) {
  // Code 90 is magnitude 0.90 and stays out even with the limit at 20, so the lower bound does not
  // depend on the limit. Codes 100, 735 and 800 sit exactly on a bound and must be drawn. 7.35 has
  // no exact float, so a comparison without care for rounding could lose code 735.
  struct Case {
    float limit;
    std::int16_t magnitudeCode;
    bool drawn;
  } cases[] = {{8.0f, 90, false}, {20.0f, 90, false}, {8.0f, 100, true},
               {8.0f, 800, true}, {7.35f, 735, true}, {8.0f, 801, false}};
  for (const Case& c : cases) {
    Views t;
    // Record 1 is only read after a wrap; the star at 12 h ends the walk.
    t.useStarFile({faintStar(1, 500, 0.0, 0.0), faintStar(4242, c.magnitudeCode, kM42Ra, kM42Dec),
                   faintStar(3, 500, 12.0, 0.0)});
    t.program.scopes.finderMagLimit = c.limit;
    t.program.scopes.mainMagLimit = c.limit;
    t.draw();
    EXPECT_EQ(t.faintStarRecorded(4242), c.drawn) << "limit " << c.limit << ", code " << c.magnitudeCode;
  }
}

// The 5 degree finder reaches 2.5 degrees to each side, about 0.17 hours at declination 10, so
// this field runs from roughly 23.88 h through zero to 0.22 h. A walk that did not wrap would miss
// one side.
TEST(FaintStars, ASliceAcrossZeroHoursPlotsStarsOnBothSides) {
  Views t;
  t.centre(0.05, 10.0f);
  t.draw();
  bool before = false, after = false;
  for (int n : t.entriesFrom(1)) {
    const double ra = t.program.telescopeSaoRecords[n].rightAscensionHours();
    before |= ra > 23.5;
    after |= ra < 0.5;
  }
  EXPECT_TRUE(before && after);
}

// Walks that no star lets end: an empty file, and a limit below the faint
// stars' magnitudes. The views still end, with the bright stars drawn.
TEST(FaintStars, WalksWithoutAnEndingStarStillEnd) {
  struct Case {
    const char* name;
    bool emptyFile;
    float limit;
  } cases[] = {{"empty sao.dat", true, 8.0f}, {"limit 0.5", false, 0.5f}};
  for (const Case& c : cases) {
    Views t;
    if (c.emptyFile) t.useStarFile({});
    t.program.scopes.finderMagLimit = c.limit;
    t.program.scopes.mainMagLimit = c.limit;
    t.draw();
    EXPECT_TRUE(t.entriesFrom(1).empty()) << c.name;
    EXPECT_FALSE(t.entriesFrom(0).empty()) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Mirroring and recording

TEST(Recording, PanelPointsAreMirroredThenShiftedIntoTheMainScopePanel) {
  struct Case {
    PanelCode code;
    const char* finderOrientation;
    const char* mainOrientation;
    PixelPoint at, screen;
  } cases[] = {
      {PanelCode::MainStereographic, "", "i", {505, 120}, {505, 280}},
      {PanelCode::MainStereographic, "", "ri", {505, 120}, {495, 280}},
      {PanelCode::MainStereographic, "ri", "", {450, 60}, {450, 260}},
      {PanelCode::Finder, "ri", "", {410, 20}, {590, 180}},
      {PanelCode::Finder, "R", "i", {410, 20}, {590, 20}},  // either letter case
      {PanelCode::MainPolar, "", "i", {505, 320}, {505, 280}},
  };
  for (const Case& c : cases) {
    Views t;
    t.program.scopes.finderOrientation = c.finderOrientation;
    t.program.scopes.mainOrientation = c.mainOrientation;
    StarsRecord star;
    star.HDNUM = 37128;
    star.VISMAG = 17;
    star.SPECTRALTYPE = "  B0Ia";
    TelescopeViewTables tables = telescopeViewTablesOf(t.program);
    plotTelescopeStar(telescopePassInputsOf(t.program), tables, c.code, c.at, star);
    ASSERT_EQ(t.starCount(), 2);
    EXPECT_EQ(t.entry(1), (std::array<std::int32_t, 3>{0, c.screen.x, c.screen.y})) << c.at.x << "," << c.at.y;
    EXPECT_EQ(t.program.telescopeStarRecords[1], star);
    EXPECT_EQ(t.screen.screen.pixel(c.screen.x, c.screen.y), 10) << "a B star is drawn where it is recorded";
  }
}

TEST(Recording, ObjectsAreRecordedWhereTheyStandOnTheScreen) {
  struct Case {
    const char* mainOrientation;
    PixelPoint at, screen;
  } cases[] = {{"", {450, 60}, {450, 260}}, {"i", {480, 50}, {480, 350}}};
  for (const Case& c : cases) {
    Views t;
    t.program.scopes.mainOrientation = c.mainOrientation;
    DeepRecord galaxy;
    galaxy.OBJECT = "NGC 1";
    galaxy.TYPE = "GALAXY";
    plotDeepObject(telescopePassInputsOf(t.program), t.program.plottedObjects, PanelCode::MainStereographic, false, c.at,
                   galaxy);
    const PlottedObject* recorded = t.object("NGC 1");
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->x, c.screen.x);
    EXPECT_EQ(recorded->y, c.screen.y);
  }
}

// The "other object" dot of the main-scope panel stands on the object, like
// the symbol images do.
TEST(Recording, OtherObjectsOfTheMainScopePanelAreDrawnInThatPanel) {
  Views t;
  t.program.scopes.mainOrientation = "";
  DeepRecord cloud;
  cloud.OBJECT = "M24";
  cloud.TYPE = "STAR CLOUD";
  plotDeepObject(telescopePassInputsOf(t.program), t.program.plottedObjects, PanelCode::MainStereographic, false,
                 {450, 60}, cloud);
  EXPECT_EQ(t.screen.screen.pixel(450, 260), 13);
}

TEST(Recording, EveryDrawingRestartsTheStarCountAndKeepsOlderEntries) {
  Views t;
  t.draw();
  const int first = t.starCount();
  // A copy, because the next drawing writes over the same table from entry 1.
  const PlottedStarTable before = t.program.telescopeStars;
  t.program.scopes.finderMagLimit = 2.0f;
  t.program.scopes.mainMagLimit = 2.0f;
  t.draw();
  const int second = t.starCount();
  ASSERT_GT(second, 1);
  ASSERT_LT(second, first);
  // Entries from the new count up are leftovers of the first drawing. Code that reads the table
  // must stop at the count, or it will take stale stars for current ones.
  for (int n = second; n < first; ++n) EXPECT_EQ(t.entry(n), before.entries[n]) << n;
}

TEST(Recording, FullTablesStopRecordingButNotDrawing) {
  Views t;
  t.centre(12.5, 12.0f);  // the Virgo cluster in a 60-degree finder
  t.program.scopes.finderField = "60";
  t.program.scopes.finderMagLimit = 9.0f;
  t.draw();
  EXPECT_EQ(t.starCount(), PlottedStarTable::kEntries + 1);
  EXPECT_EQ(t.program.plottedObjects.count, PlottedObjectTable::kEntries + 1);
  EXPECT_NE(t.program.plottedObjects.entries[PlottedObjectTable::kEntries].x, 0);
  // The main-scope view is drawn after the finder filled both tables.
  Views bare;
  drawTelescopePanel(bare.program.screen, telescopePanelInputsOf(bare.program));
  EXPECT_NE(t.pixels(400, 210, 590, 390), bare.pixels(400, 210, 590, 390));
}

// ---------------------------------------------------------------------------
// The whole drawing

TEST(Views, TheQuietCaseOnlyRepaintsThePanelsAndWritesThePosition) {
  Views t;
  t.program.shell.pointer = {0, 400, 100};
  t.program.requests.scopeRedrawRequest = 0;
  t.program.chart.fieldRa = 5.588;
  t.program.chart.fieldDec = -5.39f;
  t.draw();
  EXPECT_EQ(t.screen.textAt(44, 40, 13), " 5.588 -5.39 ");
  EXPECT_EQ(t.starCount(), 1);
  EXPECT_EQ(t.program.plottedObjects.count, 1);
  EXPECT_NE(t.screen.textAt(52, 70, 5), "R.A.=");
  Views bare;
  drawTelescopePanel(bare.program.screen, telescopePanelInputsOf(bare.program));
  EXPECT_EQ(t.pixels(380, 0, 639, 340), bare.pixels(380, 0, 639, 340)) << "both views as the panel left them";

  t.program.requests.scopeRedrawRequest = 1;  // a redraw request draws whatever the pointer
  t.draw();
  EXPECT_GT(t.starCount(), 1);
  EXPECT_EQ(t.program.requests.scopeRedrawRequest, 0);
}

TEST(Views, TheReadoutBoxShowsThePositionRoundedToTenths) {
  Views t;  // M42, 5.588 h, -5.39 degrees
  t.draw();
  EXPECT_EQ(t.screen.textAt(51, 69, 12), "\xDA" + std::string(10, '\xC4') + "\xBF");
  EXPECT_EQ(t.screen.textAt(52, 69, 12), "\xB3R.A.= 5.6 \xB3");
  EXPECT_EQ(t.screen.textAt(53, 69, 12), "\xB3" "Dec= -5.4 \xB3");
  EXPECT_EQ(t.screen.textAt(54, 69, 12), "\xC0" + std::string(10, '\xC4') + "\xD9");
  EXPECT_EQ(t.screen.textAt(1, 1, 1), " ") << "the busy glyph is erased";
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(t.screen.screen.pixel(x, y), 8) << "in the frame's grey, at " << x << "," << y;
  EXPECT_EQ(t.screen.screen.textBackground(), 1);
}

// Tenths of an hour and of a degree as the sky has them: 23.97 h is 24.0 h,
// which is 0 h.
TEST(Views, TheReadoutBoxReadsTheLastTenthOfTheDayAsZeroHours) {
  struct Case {
    double ra;
    float dec;
    const char* raText;
    const char* decText;
  };
  for (const Case& c : {Case{23.97, 12.04f, "R.A.= 0   ", "Dec=  12  "}, Case{0.04, -30.06f, "R.A.= 0   ", "Dec= -30.1"},
                        Case{12.96, 44.96f, "R.A.= 13  ", "Dec=  45  "}}) {
    Views t;
    t.centre(c.ra, c.dec);
    t.draw();
    EXPECT_EQ(t.screen.textAt(52, 70, 10), c.raText) << c.ra;
    EXPECT_EQ(t.screen.textAt(53, 70, 10), c.decText) << c.dec;
  }
}

TEST(Views, TheStarFilesStayOpenUntilTheNextCloseAllTables) {
  Views t;
  t.draw();
  EXPECT_TRUE(t.program.telescopeStarFiles.has_value());
  // Closing the catalogue's tables drops the star files as well. The test closes twice, with a
  // drawing between, because a hook that ran only once would leave the second set open.
  t.program.catalogue.closeAllTables();
  EXPECT_FALSE(t.program.telescopeStarFiles.has_value());
  t.draw(true);
  EXPECT_EQ(t.program.telescopeStarFiles->set(), StarFileSet::SouthPolar) << "chartDec -5.39 picks the southern files";
  t.program.catalogue.closeAllTables();
  EXPECT_FALSE(t.program.telescopeStarFiles.has_value()) << "the close hook serves the whole run";
}

// Every object the finder's circle holds is recorded, no other; and nothing
// is drawn beyond the (mirrored) circle.
TEST(DeepSky, TheFinderRecordsExactlyTheObjectsInsideItsCircle) {
  Views t;
  t.draw();
  std::set<std::string> recorded;
  const PlottedObjectTable& table = t.program.plottedObjects;
  for (int n = 1; n < table.count; ++n) {
    if (table.entries[n].y < 200) recorded.insert(std::string(table.entries[n].name.data(), 17));
  }

  // Every object of the table, walked or not, that the finder's view puts
  // inside its circle.
  const FieldView view = makeFieldView(ViewForm::Stereographic, kM42Ra, kM42Dec, 5.0f, {500, 100});
  std::set<std::string> inside;
  int outside = 0;
  CatalogueDb& db = t.program.catalogue;
  const TableCursor deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(deep, "DeepRADec");
  for (db.moveFirst(deep); !db.atEnd(deep); db.moveNext(deep)) {
    db.retrieve(deep);
    const PixelPoint p = projectFieldView(db.currentObject.RA, db.currentObject.DEC, view);
    if (outsideFieldCircle(p.x, p.y, 500, 100)) ++outside;
    else inside.insert(db.currentObject.OBJECT.str());
  }
  EXPECT_GT(outside, 10);
  EXPECT_TRUE(inside.count(FixedText<17>("M42").str()) && inside.count(FixedText<17>("M43").str()));
  EXPECT_EQ(recorded, inside);

  Views bare;
  drawTelescopePanel(bare.program.screen, telescopePanelInputsOf(bare.program));
  for (int y = 0; y < 190; ++y) {
    for (int x = 380; x < 640; ++x) {
      if (std::hypot(x - 500, y - 100) <= 101) continue;  // mirrored about its own centre
      ASSERT_EQ(t.screen.screen.pixel(x, y), bare.screen.screen.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(DeepSky, HiddenTypesAreRecordedButNotDrawn) {
  Views shown, hidden;
  for (Views* t : {&shown, &hidden}) t->centre(13.4979733, 47.195258f);  // M51
  hidden.program.deepTypeToggle[1] = 0;
  shown.draw();
  hidden.draw();
  const PlottedObject* inShown = shown.object("M51");
  const PlottedObject* inHidden = hidden.object("M51");
  ASSERT_NE(inShown, nullptr);
  ASSERT_NE(inHidden, nullptr);
  EXPECT_EQ(inShown->x, inHidden->x);
  EXPECT_EQ(inShown->y, inHidden->y);
  const int x = inShown->x, y = inShown->y;
  // A box of 9 by 9 pixels round the object, the size of a symbol. With the recorded places equal,
  // a difference here means the symbol was left out.
  EXPECT_NE(shown.pixels(x - 4, y - 4, x + 4, y + 4), hidden.pixels(x - 4, y - 4, x + 4, y + 4));
}

TEST(DeepSky, TheLimitSwitchKeepsFaintAndUnknownObjectsOut) {
  // MAG counts tenths of a magnitude: against the limit of 10.0, set below, 100 passes and 101
  // does not. 32767 is the largest 16-bit value and marks an unknown magnitude, so that object is
  // recorded only with the switch off.
  struct Case {
    const char* object;
    double ra;
    float dec;
    std::int16_t limitOn;
    bool recorded;
  } cases[] = {
      {"M73", 20.9833333, -12.63f, 1, true},       // MAG 100
      {"M98", 12.2239667, 14.772012f, 1, false},   // MAG 101
      {"M98", 12.2239667, 14.772012f, 0, true},
      {"NGC 4", 0.1385867, 8.121053f, 0, true},    // MAG 32767
      {"NGC 4", 0.1385867, 8.121053f, 1, false},
  };
  for (const Case& c : cases) {
    Views t;
    t.centre(c.ra, c.dec);
    t.program.scopes.mainMagLimit = 10.0f;
    t.program.scopes.objectMagLimitOn = c.limitOn;
    t.draw();
    EXPECT_EQ(t.object(c.object) != nullptr, c.recorded) << c.object << " switch " << c.limitOn;
  }
}

// ---------------------------------------------------------------------------
// Polar form

TEST(PolarViews, ThePoleRegionShowsPolarisAndKeepsTheFinderView) {
  Views t;
  t.centre(2.5, 89.0f);
  t.draw(true);
  bool polaris = false;
  for (int n : t.entriesFrom(0)) polaris |= t.program.telescopeStarRecords[n].HDNUM == 8890;
  EXPECT_TRUE(polaris);
  EXPECT_GT(t.entriesFrom(1).size(), 10u);
  EXPECT_EQ(t.program.chart.finderView.form, ViewForm::Polar);
  EXPECT_DOUBLE_EQ(t.program.chart.finderView.centreDec, 89.0);
  EXPECT_EQ(t.screen.screen.pixel(0, 9), 11) << "the main chart's frame is drawn again";
  EXPECT_EQ(t.screen.screen.pixel(350, 333), 11);
  // The recorded y picks the panel: under 200 the circle is centred at y 100, otherwise at y 300.
  for (int n = 1; n < t.starCount(); ++n) {
    EXPECT_FALSE(outsideFieldCircle(t.entry(n)[1], t.entry(n)[2], 500, t.entry(n)[2] < 200 ? 100 : 300))
        << "entry " << n << " lies in its panel's circle";
  }
}

// Fields so wide that the walks pass every record of their files and
// indexes: each walk stops at the end instead of reading on.
TEST(PolarViews, WalksRunningOffTheirFilesEnd) {
  struct Case {
    double ra;
    float dec;
  } cases[] = {{10.0, -80.0f}, {10.0, 80.0f}};
  for (const Case& c : cases) {
    Views t;
    t.centre(c.ra, c.dec);
    // A field of 200 degrees reaches 100 degrees from the centre. From declination -80 that runs
    // over the pole and also north to +20, past the equator.
    t.program.scopes.finderField = "200";
    t.program.scopes.mainField = "200";
    t.draw(true);
    EXPECT_GT(t.starCount(), 1) << c.dec;
  }
}

// ---------------------------------------------------------------------------
// After a finder chart

// The found object at the centre of both views, whatever the declination,
// the form the chart-centre step picks and the mirroring.
TEST(FinderChart, TheTargetIsAtTheCentreOfBothViews) {
  struct Case {
    const char* object;
    const char* orientation;
  } cases[] = {{"M13", ""}, {"M31", "r"}, {"NGC 869", "ir"}, {"NGC 6543", "i"}, {"M42", "r"},
               {"NGC 2070", "ir"}, {"NGC 1866", ""}, {"NGC 3195", "r"}};
  for (const Case& c : cases) {
    Views t;
    const DeepRecord target = t.RealDataProgram::object(c.object);
    handOffFinderChart(t.program.chart, t.program.requests, target.RA, target.DEC);
    t.program.scopes.finderOrientation = c.orientation;
    t.program.scopes.mainOrientation = c.orientation;
    t.draw(std::fabs(t.program.chart.chartDec) > 75.0f);
    std::vector<PixelPoint> places;
    const PlottedObjectTable& table = t.program.plottedObjects;
    for (int n = 1; n < table.count && n <= PlottedObjectTable::kEntries; ++n) {
      if (CatalogueDb::textCompare(std::string_view(table.entries[n].name.data(), 17), c.object) == 0) {
        places.push_back({table.entries[n].x, table.entries[n].y});
      }
    }
    ASSERT_EQ(places.size(), 2u) << c.object;
    EXPECT_NEAR(places[0].x, 500, 1) << c.object;
    EXPECT_NEAR(places[0].y, 100, 1) << c.object;
    EXPECT_NEAR(places[1].x, 500, 1) << c.object;
    EXPECT_NEAR(places[1].y, 300, 1) << c.object;
  }
}

// ---------------------------------------------------------------------------
// From a right click on the chart screen

TEST(RightClick, OrionNebulaInBothViewsMirroredAsTheScopesShowIt) {
  Views t;
  t.program.activities.drawTelescopeViews = drawTelescopeViewsOf;
  t.program.chart.chartRa = 5.0;
  t.program.chart.chartDec = 0.0f;
  plotMainChart(mainChartDrawingOf(t.program));
  const PixelPoint m42 = projectStereographic(kM42Ra, kM42Dec, mainChartFrame(5.0, 0.0));
  t.program.shell.pointer = {2, m42.x, m42.y};
  rightClick(t.program, m42.x, m42.y);
  t.maybeWriteShot("telescope-m42.png");

  EXPECT_NEAR(t.program.chart.fieldRa, kM42Ra, 0.02);
  EXPECT_NEAR(t.program.chart.fieldDec, kM42Dec, 0.2);
  std::vector<const PlottedObject*> m42s;
  const PlottedObjectTable& table = t.program.plottedObjects;
  for (int n = 1; n < table.count; ++n) {
    if (std::string_view(table.entries[n].name.data(), 4) == "M42 ") m42s.push_back(&table.entries[n]);
  }
  ASSERT_EQ(m42s.size(), 2u) << "once in each view";
  // Both views centred on the clicked point, which lies within 2 chart
  // pixels (0.17 degrees) of M42: 7 finder pixels, 33 main-scope pixels.
  EXPECT_NEAR(m42s[0]->x, 500, 7);
  EXPECT_NEAR(m42s[0]->y, 100, 7);
  EXPECT_NEAR(m42s[1]->x, 500, 33);
  EXPECT_NEAR(m42s[1]->y, 300, 33);
  EXPECT_GT(t.entriesFrom(0).size() + t.entriesFrom(1).size(), 20u);
}

TEST(RightClick, PolarisOnThePolarChartGivesPolarViews) {
  Views t;
  t.program.activities.drawTelescopeViews = drawTelescopeViewsOf;
  t.program.chart.chartRa = 2.5;
  t.program.chart.chartDec = 85.0f;
  t.program.shell.scopeViewSelector = 1.0f;
  plotPolarMainChart(mainChartDrawingOf(t.program));
  const PixelPoint polaris = projectPolarChart(2.5303, 89.2641, 2.5, 85.0);
  t.program.shell.pointer = {2, polaris.x, polaris.y};
  rightClick(t.program, polaris.x, polaris.y);
  t.maybeWriteShot("telescope-polaris.png");

  EXPECT_GT(t.program.chart.fieldDec, 88.5f);
  int finderPolaris = 0;
  for (int n : t.entriesFrom(0)) {
    if (t.program.telescopeStarRecords[n].HDNUM == 8890 && t.entry(n)[2] < 200) ++finderPolaris;
  }
  EXPECT_EQ(finderPolaris, 1);
}

}  // namespace
}  // namespace noctavel
