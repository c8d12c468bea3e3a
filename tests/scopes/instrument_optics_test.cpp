#include "scopes/instrument_optics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <tuple>

#include "common/field_reader.h"
#include "scopes/scope_setup.h"
#include "support/error_code.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

// Real instruments against the values their makers and observers quote.
TEST(InstrumentOptics, RealTelescopesAndFindersGiveTheirKnownFields) {
  struct Case {
    const char* what;
    double focalLength;  // telescope, mm
    Eyepiece eyepiece;
    double magnification, trueField;  // x, degrees
  } cases[] = {
      // 1200 mm Dobsonian with the usual 25 mm Ploessl.
      {"1200 mm, 25 mm 52", 1200, {25, 52, 0}, 48, 1.0833},
      // The same with a 10 mm 52: 120x, 0.43 degrees.
      {"1200 mm, 10 mm 52", 1200, {10, 52, 0}, 120, 0.4333},
      // An 8-inch SCT (2032 mm) with a 32 mm Ploessl whose field stop is
      // 27 mm: 27 / 2032 rad = 0.761 degrees.
      {"2032 mm, 32 mm stop 27", 2032, {32, 50, 27}, 63.5, 0.7613},
      // A 400 mm refractor, 24 mm 68 degrees with a 27.0 mm stop: 3.87 degrees.
      {"400 mm, 24 mm stop 27", 400, {24, 68, 27}, 16.667, 3.8675},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(magnification(c.focalLength, c.eyepiece.focalLength), c.magnification, 0.01) << c.what;
    EXPECT_NEAR(trueFieldDegrees(c.focalLength, c.eyepiece), c.trueField, 0.0005) << c.what;
  }
  // A 9x50 finder: 5.8 degrees given as its true field, or from a 52 degree
  // apparent field (5.78).
  EXPECT_DOUBLE_EQ(trueFieldDegrees(FinderOptics{9, 50, 0, 5.8f}), 5.8f);
  EXPECT_NEAR(trueFieldDegrees(FinderOptics{9, 50, 52, 0}), 5.778, 0.001);
}

TEST(InstrumentOptics, ExitPupilAndTheMagnitudeLimitFromTheAperture) {
  EXPECT_NEAR(exitPupil(200, 48), 4.1667, 1e-4);  // 200 mm at 48x
  EXPECT_NEAR(exitPupil(50, 9), 5.556, 1e-3);     // 9x50
  // 2 + 5 log10(D mm): 50 mm 10.5, 200 mm 13.5, 100 mm exactly 12.
  EXPECT_NEAR(magnitudeLimitFromAperture(50), 10.49, 0.01);
  EXPECT_NEAR(magnitudeLimitFromAperture(200), 13.51, 0.01);
  EXPECT_DOUBLE_EQ(magnitudeLimitFromAperture(100), 12.0);
}

TEST(InstrumentOptics, TrueFieldTextsFitThePanelBox) {
  const std::pair<double, const char*> cases[] = {
      {1.08333, "1.08"}, {0.43333, ".433"}, {5.7778, "5.78"}, {5.8, "5.8"}, {12.46, "12.5"}, {60, "60"}, {0.1, ".1"}};
  for (auto [degrees, text] : cases) {
    EXPECT_EQ(trueFieldText(degrees), text) << degrees;
    EXPECT_LE(trueFieldText(degrees).size(), 4u) << "with the degree sign it fills the five columns at most";
  }
}

TEST(InstrumentOptics, AnswersOutOfRangeOrNoNumberAreRefusedWithTheReason) {
  struct Case {
    OpticsValue kind;
    const char* answer;
    const char* reason;  // nullptr: taken
  } cases[] = {
      {OpticsValue::TelescopeFocalLength, "1200", nullptr},
      {OpticsValue::TelescopeFocalLength, "0", "Must be more than 0"},
      {OpticsValue::TelescopeFocalLength, "-1200", "Must be more than 0"},
      {OpticsValue::TelescopeFocalLength, "1e9", "Focal length 20 to 50000 mm"},
      {OpticsValue::TelescopeFocalLength, "12.0.0", "Not a number"},
      {OpticsValue::TelescopeFocalLength, "-", "Not a number"},
      {OpticsValue::TelescopeAperture, "200", nullptr},
      {OpticsValue::TelescopeAperture, "2", "Aperture 5 to 10000 mm"},
      {OpticsValue::EyepieceFocalLength, "25", nullptr},
      {OpticsValue::EyepieceFocalLength, "0", "Must be more than 0"},
      {OpticsValue::ApparentField, "120", nullptr},
      {OpticsValue::ApparentField, "121", "Apparent field 10 to 120\xF8"},
      {OpticsValue::FieldStop, "27", nullptr},
      {OpticsValue::FinderMagnification, "9", nullptr},
      {OpticsValue::FinderMagnification, ".5", "Magnification 1 to 100"},
      {OpticsValue::FinderAperture, "50", nullptr},
      {OpticsValue::TrueField, "5.8", nullptr},
      {OpticsValue::TrueField, "61", "Fields are .1 to 60 degrees"},
  };
  for (const Case& c : cases) {
    const auto refusal = refusalOfAnswer(c.kind, c.answer);
    if (!c.reason) {
      EXPECT_FALSE(refusal) << c.answer << ": " << refusal.value_or("");
    } else {
      ASSERT_TRUE(refusal) << c.answer;
      EXPECT_EQ(*refusal, c.reason) << c.answer;
      EXPECT_LE(refusal->size(), 28u) << "fits the dialog line";
    }
  }
}

TEST(InstrumentOptics, AnEyepieceWhoseFieldTheViewsCannotDrawIsRefused) {
  MainOptics main{1200, 200, {{25, 52, 0}}, 0};
  EXPECT_FALSE(refusalOf(main));
  main.eyepieces.push_back({3, 42, 0});  // 400x, 0.105 degrees: still drawn
  EXPECT_FALSE(refusalOf(main));
  main.focalLength = 4000;  // 1333x, 0.03 degrees
  ASSERT_TRUE(refusalOf(main));
  EXPECT_EQ(*refusalOf(main), "Gives .032\xF8: not .1 to 60");
  EXPECT_EQ(*refusalOf(MainOptics{1200, 200, {{25, 0, 0}}, 0}), "Apparent field or field stop");
  EXPECT_EQ(*refusalOf(MainOptics{1200, 200, {{25, 52, 0}}, 1}), "No such eyepiece");
  EXPECT_EQ(*refusalOf(FinderOptics{9, 50, 130, 0}), "Apparent field 10 to 120\xF8");
}

// ---- The set-up files ----

struct SetupFile : testing::Test {
  test_support::TempDir dir;
  std::filesystem::path file = dir.path() / "mine.sav";
  void write(const std::string& content) { std::ofstream(file, std::ios::binary | std::ios::trunc) << content; }
  std::string read() const { return test_support::readText(file); }
};

ScopeSetup withOptics() {
  ScopeSetup setup = builtInScopeSetup();
  setup.finderOptics = {9, 50, 0, 5.8f};
  setup.mainOptics = {1200, 200, {{25, 52, 0}, {10, 52, 0}, {32, 50, 27}}, 0};
  applyOptics(setup);
  return setup;
}

// Files of the six-line form read as they always did and, saved again,
// come out byte for byte the same.
TEST_F(SetupFile, SixLineFilesReadAsBeforeAndSaveBackTheSame) {
  const char* files[] = {"5\r\nir\r\n 8 \r\n1\r\nr\r\n 10 \r\n", "2.5\r\n\r\n 9.25 \r\n.5\r\nir\r\n 12.5 \r\n",
                         "3\r\nIR\r\n-1 \r\n60\r\n\r\n 20 \r\n"};
  for (const char* content : files) {
    write(content);
    ScopeSetup setup = withOptics();
    setup.ringSizes = {1};
    loadScopeSetup(file, setup);
    EXPECT_FALSE(setup.finderOptics.given()) << "no optics in the six-line form";
    EXPECT_FALSE(setup.mainOptics.given());
    EXPECT_EQ(setup.ringSizes, ScopeSetup::defaultRingSizes());
    saveScopeSetup(file, setup);
    EXPECT_EQ(read(), content);
  }
}

TEST_F(SetupFile, TheOpticsFormKeepsTheOpticsAndTheRings) {
  ScopeSetup saved = withOptics();
  saved.mainOptics.chosen = 1;
  applyOptics(saved);
  saved.ringSizes = {0.5f, 2, 4, 10};
  saveScopeSetup(file, saved);
  EXPECT_EQ(read(),
            "NOCTAVEL SCOPES,2,optics\r\n5.8\r\nir\r\n 8 \r\n.433\r\nr\r\n 10 \r\n"
            "finder, 9, 50, 0, 5.8\r\nmain, 1200, 200, 2, 3\r\n"
            "eyepiece, 25, 52, 0\r\neyepiece, 10, 52, 0\r\neyepiece, 32, 50, 27\r\nrings,4, .5, 2, 4, 10\r\n");
  ScopeSetup loaded;
  loaded.objectMagLimitOn = 1;
  loadScopeSetup(file, loaded);
  saved.objectMagLimitOn = 1;
  EXPECT_EQ(loaded, saved);
}

// What the reader of the six-line form makes of the optics form: the marker
// is its finder field and the magnitude after it is text, a type mismatch.
TEST_F(SetupFile, TheSixLineReaderRefusesTheOpticsForm) {
  saveScopeSetup(file, withOptics());
  FieldReader reader = FieldReader::fromFile(file);
  EXPECT_EQ(reader.readText(), "NOCTAVEL SCOPES");
  EXPECT_EQ(reader.readText(), "2");
  EXPECT_EQ(test_support::errorCodeOf([&] { reader.readNumber(); }), ErrorCode::kTypeMismatch);
}

// Optics out of range in a file refuse the whole file; the set-up in
// effect stays.
TEST_F(SetupFile, AFileWithOpticsOutOfRangeIsRefusedWhole) {
  const std::string head = "NOCTAVEL SCOPES,2,optics\r\n5\r\nir\r\n 8 \r\n1\r\nr\r\n 10 \r\n";
  const char* tails[] = {
      "finder,0.5,50,52,0\r\nmain,0,0,0,0\r\nrings,0\r\n",                          // magnification under 1
      "finder,9,50,130,0\r\nmain,0,0,0,0\r\nrings,0\r\n",                           // apparent field over 120
      "finder,0,0,0,0\r\nmain,-1200,200,1,1\r\neyepiece,25,52,0\r\nrings,0\r\n",   // negative focal length
      "finder,0,0,0,0\r\nmain,1200,0,1,1\r\neyepiece,25,52,0\r\nrings,0\r\n",      // no aperture
      "finder,0,0,0,0\r\nmain,1200,200,1,1\r\neyepiece,0,52,0\r\nrings,0\r\n",     // eyepiece of 0 mm
      "finder,0,0,0,0\r\nmain,1200,200,2,1\r\neyepiece,25,52,0\r\nrings,0\r\n",    // no such eyepiece chosen
      "finder,0,0,0,0\r\nmain,1200,200,1,9\r\neyepiece,25,52,0\r\nrings,0\r\n",    // too many eyepieces
      "finder,0,0,0,0\r\nmain,0,0,0,0\r\nrings,1,90\r\n",                           // a ring of 90 degrees
  };
  for (const char* tail : tails) {
    write(head + tail);
    ScopeSetup setup = withOptics();
    const ScopeSetup before = setup;
    EXPECT_EQ(test_support::errorCodeOf([&] { loadScopeSetup(file, setup); }), ErrorCode::kCorruptFile) << tail;
    EXPECT_EQ(setup, before) << tail;
  }
  write(head + "finder,9,50,x,0\r\nmain,0,0,0,0\r\nrings,0\r\n");
  ScopeSetup setup = withOptics();
  EXPECT_EQ(test_support::errorCodeOf([&] { loadScopeSetup(file, setup); }), ErrorCode::kTypeMismatch);
  EXPECT_EQ(setup, withOptics());
}

TEST(ScopeSetupEyepieces, CyclingTakesTheNextEyepieceAndItsField) {
  ScopeSetup setup = withOptics();
  EXPECT_EQ(setup.mainField, "1.08");
  EXPECT_EQ(setup.finderField, "5.8");
  EXPECT_DOUBLE_EQ(*mainMagnification(setup), 48.0);
  const std::pair<const char*, double> steps[] = {{".433", 120}, {"1.29", 37.5}, {"1.08", 48}};
  for (auto [field, power] : steps) {
    EXPECT_TRUE(chooseNextEyepiece(setup));
    EXPECT_EQ(setup.mainField, field);
    EXPECT_DOUBLE_EQ(*mainMagnification(setup), power);
  }
  ScopeSetup plain = builtInScopeSetup();
  EXPECT_FALSE(chooseNextEyepiece(plain));
  EXPECT_EQ(plain, builtInScopeSetup());
  EXPECT_FALSE(mainMagnification(plain));
}

}  // namespace
}  // namespace noctavel
