#include "scopes/scope_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <tuple>

#include "common/errors.h"
#include "scopes/scope_setup.h"
#include "scopes/setup_files.h"
#include "support/test_files.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

using testing::TestProgram;

// The dialog over the chart screen's 60-row grid, opened as the Scopes
// button opens it, with the fixture set-up: finder 5 "i" 8.5, main .5 "ir" 11.
struct Dialog : TestProgram {
  explicit Dialog(const std::string& script) : TestProgram(script) {
    program.window.rowFactor = 1;
    screen.screen.setTextRows(60);
    loadScopeSetup(dir / "scopes.sav", program.scopes);
  }
  void run() {
    program.window.saveUnderSlot = 2;
    program.window.capturedFlag = 0;
    editScopeSetup({program.screen, program.window, program.saveUnder}, program.scopes, program.shell.setupName,
                   program.directory);
  }
  void expectScriptDone() {
    EXPECT_EQ(screen.backend.failures(), 0) << screen.report.str();
    EXPECT_TRUE(screen.backend.scriptUsedUp());
  }
  std::string fileText(const std::string& name) const { return test_support::readText(dir / name); }
};

// One answer at a prompt: the typed text (if any) and Enter.
std::string answer(const std::string& text) { return (text.empty() ? "" : "type " + text + "\n") + "key Enter\n"; }

// The six values of a set-up the dialog asks for or loads.
void expectSixValues(const ScopeSetup& s, const ScopeSetup& expected, const std::string& what = "") {
  EXPECT_EQ(s.finderField, expected.finderField) << what;
  EXPECT_EQ(s.finderOrientation, expected.finderOrientation) << what;
  EXPECT_FLOAT_EQ(s.finderMagLimit, expected.finderMagLimit) << what;
  EXPECT_EQ(s.mainField, expected.mainField) << what;
  EXPECT_EQ(s.mainOrientation, expected.mainOrientation) << what;
  EXPECT_FLOAT_EQ(s.mainMagLimit, expected.mainMagLimit) << what;
}

TEST(ScopeDialogCutOff, OnlyYesOrNoAnswersAndAnotherKeyThenLeaves) {
  struct Case {
    const char* keys;
    std::int16_t expected;
  } cases[] = {{"key Y\n", 1}, {"key y\n", 1}, {"key N\n", 0}, {"key x\nkey Enter\nkey y\n", 1}};
  for (const Case& c : cases) {
    Dialog t(std::string("expect 10 37 Enable Deep Sky Object\nexpect 11 37       Magnitude Limit? (y/n)\n") + c.keys +
             "expect 10 37 Input from File (Y/n)  \nexpect 20 37 Any other key to exit\nkey q\n");
    t.program.scopes.objectMagLimitOn = c.expected == 1 ? 0 : 1;
    t.run();
    EXPECT_EQ(t.program.scopes.objectMagLimitOn, c.expected) << c.keys;
    t.expectScriptDone();
    EXPECT_EQ(t.program.scopes.finderField, "5") << "leaving at the source question changes nothing else";
  }
}

// Enter at "Input from File (Y/n)" is the capital Y: the file is asked for.
TEST(ScopeDialogSource, EnterTakesTheDefaultTheCapitalShows) {
  Dialog t("key n\nkey Enter\nexpect 10 37 Filename? \n" + answer("scopes") + "expect 20 37 Is this OK?\n" + answer("y"));
  t.program.scopes.finderField = "3";
  t.run();
  EXPECT_EQ(t.program.scopes.finderField, "5") << "scopes.sav was loaded";
  t.expectScriptDone();
}

TEST(ScopeDialogCapture, TheFirstWindowCapturesWhatTheCallerPutsBack) {
  Dialog t("key n\nkey q\n");
  Screen& screen = t.screen.screen;
  for (int y = 0; y < 480; ++y) screen.setPixel(y % 640, y, 12);
  screen.setTextColour(15, 1);
  screen.printAt(12, 40, "under the window");
  const std::vector<std::uint8_t> before = screen.framebuffer().pixels();
  t.run();
  EXPECT_EQ(screen.pixel(300, 100), 6) << "the dialog window is drawn";
  const WindowFrame& corner = t.program.window.frame;
  EXPECT_EQ(std::make_pair(corner.left, corner.top), std::make_pair(264, 64));
  t.program.saveUnder.restore(screen, "scpcoord.rbg", corner.left, corner.top);
  EXPECT_TRUE(screen.framebuffer().pixels() == before);
  EXPECT_EQ(t.screen.textAt(12, 40, 16), "under the window");
}

struct ManualCase {
  const char* what;
  std::array<const char*, 6> answers;  // finder field, orientation, magnitude, main ...
  ScopeSetup expected;
};

TEST(ScopeDialogManualEntry, EachAnswerReplacesOrKeepsItsValue) {
  const ManualCase cases[] = {
      {"Enter everywhere", {"", "", "", "", "", ""}, {"5", "", 8.5f, ".5", "", 11.0f}},
      {"new values", {"2.5", "ir", "9.25", "1", "r", "12.5"}, {"2.5", "ir", 9.25f, "1", "r", 12.5f}},
      {"a dot clears, value 0 keeps a field", {"0", ".", "", "-", ".", ""}, {"5", "", 8.5f, ".5", "", 11.0f}},
      {"a magnitude that is no number sets 0", {"", "i", ":", "", "ir", "-"}, {"5", "i", 0.0f, ".5", "ir", 0.0f}},
      {"numbers take no letters", {"a7", "x", "b", "", "ri", ""}, {"7", "x", 8.5f, ".5", "ri", 11.0f}},
      // A long answer at one prompt must not move where the next one starts.
      {"each field edits from its start", {"", "irir", "10", "1.5", "", "9"}, {"5", "irir", 10.0f, "1.5", "", 9.0f}},
  };
  for (const ManualCase& c : cases) {
    std::string script = "key n\nkey n\n";
    for (const char* a : c.answers) script += answer(a);
    script += "expect 20 37 Save configuration?\nkey n\nkey Enter\n";
    Dialog t(script);
    t.run();
    expectSixValues(t.program.scopes, c.expected, c.what);
    t.expectScriptDone();
    EXPECT_EQ(setupFileNames(t.dir), std::vector<std::string>{"scopes.sav"}) << "not saved";
  }
}

// Values the views cannot draw are refused under the prompts and asked for
// again; the refusal goes once a value is taken.
TEST(ScopeDialogManualEntry, ValuesTheViewsCannotDrawAreAskedAgain) {
  const std::string fields = "expect 18 37 Fields are .1 to 60 degrees\n";
  const std::string limits = "expect 18 37 Limits are -2 to 20\n";
  Dialog t("key n\nkey n\n" +
           answer("-5") + fields + "expect 10 37 Finderscope Field (5\xC2\xB0)     \n" + answer(".05") + fields +
           answer("60") + answer("") +
           answer("1e40") + limits + answer("21") + limits + answer("-3") + limits + answer("-2") +
           answer("61") + fields + answer(".1") + answer("IR") + answer("20") +
           "expect 18 37                             \nkey n\nkey Enter\n");
  t.run();
  const ScopeSetup& s = t.program.scopes;
  EXPECT_EQ(std::make_tuple(s.finderField, s.mainField, s.mainOrientation), std::make_tuple("60", ".1", "IR"));
  EXPECT_FLOAT_EQ(s.finderMagLimit, -2.0f);
  EXPECT_FLOAT_EQ(s.mainMagLimit, 20.0f);
  t.expectScriptDone();
}

TEST(ScopeDialogManualEntry, PromptsShowTheValuesInEffect) {
  Dialog t(
      "key n\nkey n\n"
      "expect 10 37 Finderscope Field (5\xC2\xB0)\n" + answer("") +
      "expect 11 37 Inverted,Reversed (i)\n" + answer("") +
      "expect 12 37 Magnitude Limit ( 8.5 )\n" + answer("") +
      "expect 14 37 Mainscope Field (.5\xC2\xB0)\n" + answer("") +
      "expect 15 37 Inverted,Reversed (ir)\n" + answer("") +
      "expect 16 37 Magnitude Limit ( 11 )\n" + answer("") + answer("N"));
  t.run();
  t.expectScriptDone();
}

TEST(ScopeDialogManualEntry, AnEmptySaveNameAsksAgainUnderTheFirstPrompts) {
  Dialog t("key n\nkey n\n" + answer("3") + answer("") + answer("") + answer("") + answer("") + answer("") +
           answer("y") + answer("") +
           "expect 10 37 Finderscope Field (5\xC2\xB0)\n" + answer("4") + answer("r") + answer("") + answer("") +
           answer("") + answer("") + answer("n"));
  t.run();
  EXPECT_EQ(t.program.scopes.finderField, "4");
  EXPECT_EQ(t.program.scopes.finderOrientation, "r");
  EXPECT_EQ(t.program.shell.setupName, "");
  t.expectScriptDone();
}

TEST(ScopeDialogFiles, SavedSetupLoadsBackWithItsMagnitudesThroughNumberText) {
  Dialog t(
      // Cut-off on, typed values, saved as test.
      "key y\nkey n\n" + answer("2.5") + answer("ir") + answer("9.25") + answer("1") + answer("r") + answer("12.5") +
      answer("Y") + answer("test") +
      // Loaded back: the values shown, then accepted.
      "key n\nkey y\n" + answer("test") +
      "expect 10 48 test.sav\n"
      "expect 12 37 Finderscope Field (2.5\xC2\xB0)\n"
      "expect 13 37 Inverted,Reversed (ir)\n"
      "expect 14 37 Finder Magnitude ( 9.25)\n"
      "expect 16 37 Mainscope Field (1\xC2\xB0)\n"
      "expect 17 37 Inverted,Reversed (r)\n"
      "expect 18 37 Main Magnitude ( 12.5)\n"
      "expect 20 37 Is this OK?\n" +
      answer("Yes"));
  t.run();
  EXPECT_EQ(t.program.scopes.objectMagLimitOn, 1);
  EXPECT_EQ(t.program.shell.setupName, "test.sav");
  EXPECT_EQ(t.fileText("test.sav"), "2.5\r\nir\r\n 9.25 \r\n1\r\nr\r\n 12.5 \r\n") << "six lines, no cut-off flag";

  t.program.scopes = ScopeSetup{};
  t.run();
  const ScopeSetup& s = t.program.scopes;
  expectSixValues(s, {"2.5", "ir", 9.25f, "1", "r", 12.5f});
  EXPECT_EQ(s.objectMagLimitOn, 0) << "answered n this time";
  t.expectScriptDone();
}

TEST(ScopeDialogFiles, SavingUnderAnExistingNameOverwritesIt) {
  Dialog t("key n\nkey n\n" + answer("3") + answer("") + answer("") + answer("") + answer("") + answer("") +
           answer("y") + answer("SCOPES"));
  t.run();
  EXPECT_EQ(t.fileText("scopes.sav"), "3\r\n\r\n 8.5 \r\n.5\r\n\r\n 11 \r\n");
  EXPECT_EQ(setupFileNames(t.dir), std::vector<std::string>{"scopes.sav"}) << "the letter case of the file is kept";
  t.expectScriptDone();
}

TEST(ScopeDialogFiles, NotOkKeepsTheSetupInEffectAndStartsAgain) {
  Dialog t("key n\nkey y\n" + answer("scopes") + answer("no") +
           "expect 10 37 Enable Deep Sky Object\nkey n\nkey q\n");
  t.program.scopes = ScopeSetup{"9", "r", 1.0f, "9", "r", 1.5f};
  t.run();
  expectSixValues(t.program.scopes, {"9", "r", 1.0f, "9", "r", 1.5f});
  t.expectScriptDone();
}

// A file whose values the views cannot draw is not taken: the message, then
// the name is asked for again.
TEST(ScopeDialogFiles, ASetupTheViewsCannotDrawIsNotTaken) {
  const char* files[] = {"-5\r\ni\r\n8\r\n1\r\nr\r\n10\r\n", "5\r\ni\r\n8\r\nwide\r\nr\r\n10\r\n",
                         "5\r\ni\r\n1E+40\r\n1\r\nr\r\n10\r\n", "5\r\ni\r\n8\r\n90\r\nr\r\n10\r\n"};
  // The four files hold a negative field, a field that is no number, a magnitude too large and a
  // field above 60. Some have 5 as their finder field, just as scopes.sav has, so the main field
  // .5 is what tells the two apart.
  for (const char* file : files) {
    Dialog t("key n\nkey y\n" + answer("bad") + "expect 19 37 Values the views cannot draw\n" +
             "expect 10 37 Filename? \n" + answer("scopes") + answer("y"));
    std::ofstream(t.dir / "bad.sav", std::ios::binary) << file;
    t.program.scopes.finderField = "3";
    t.run();
    EXPECT_EQ(t.program.scopes.finderField, "5") << file << "the set-up of scopes.sav was taken";
    EXPECT_EQ(t.program.scopes.mainField, ".5") << file;
    t.expectScriptDone();
  }
}

// A quoted field holding a comma or a quote would be written back as two
// fields, or one the file cannot give back: refused with its reason.
TEST(ScopeDialogFiles, AFieldWithACommaOrQuoteIsNotTaken) {
  const char* files[] = {"\"5,ir\"\r\ni\r\n8\r\n1\r\nr\r\n10\r\n", "5\r\n\"i,r\"\r\n8\r\n1\r\nr\r\n10\r\n",
                         "5\r\ni\r\n8\r\n1\r\n\"r\r\n\"\r\n10\r\n"};
  for (const char* file : files) {
    Dialog t("key n\nkey y\n" + answer("bad") + "expect 19 37 Commas, quotes not allowed\n" +
             "expect 10 37 Filename? \n" + answer("scopes") + answer("y"));
    std::ofstream(t.dir / "bad.sav", std::ios::binary) << file;
    t.run();
    EXPECT_EQ(t.program.scopes.finderOrientation, "i") << file << "the set-up of scopes.sav was taken";
    t.expectScriptDone();
  }
}

TEST(SetupRefusal, NamesWhatTheViewsOrTheFileCannotTake) {
  const ScopeSetup good = builtInScopeSetup();
  EXPECT_EQ(setupRefusal(good), std::nullopt);
  const std::pair<ScopeSetup, const char*> cases[] = {
      {{"0", "ir", 8, "1", "r", 10}, kUndrawableSetup},    {{"5", "ir", 8, "1", "r", 21}, kUndrawableSetup},
      {{"5,ir", "ir", 8, "1", "r", 10}, kUnsavableField},  {{"5", "i\"r", 8, "1", "r", 10}, kUnsavableField},
      {{"5", "ir", 8, "1", "r\r\n", 10}, kUnsavableField}, {{"5", "ir", 8, "1\n", "r", 10}, kUnsavableField},
  };
  for (const auto& [setup, reason] : cases) EXPECT_EQ(setupRefusal(setup), std::string(reason)) << setup.finderField;
}

TEST(ScopeDialogFiles, ADamagedSetupFileRaisesItsReadError) {
  Dialog t("key n\nkey y\n" + answer("short"));
  // Holds two of the six lines, so the read runs out at the third.
  std::ofstream(t.dir / "short.sav", std::ios::binary) << "5\r\ni\r\n";
  try {
    t.run();
    FAIL() << "a short set-up file was accepted";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kReadPastEndOfFile);
  }
  EXPECT_EQ(t.program.scopes.finderField, "5") << "the set-up in effect is untouched";
}

TEST(ScopeDialogNames, ADottedNameIsRefusedAtTheLoadAndTheSavePrompt) {
  struct Case {
    std::string before;
    int messageRow;
    std::string after;
  } cases[] = {
      {"key n\nkey y\n", 12, answer("scopes") + answer("y")},
      {"key n\nkey n\n" + answer("") + answer("") + answer("") + answer("") + answer("") + answer("") + answer("y"), 20,
       answer("n")},  // back at the save question
  };
  for (const Case& c : cases) {
    Dialog t(c.before + answer("../x") + "expect " + std::to_string(c.messageRow) + " 37 Illegal...  file name\n" +
             "expect " + std::to_string(c.messageRow + 1) + " 37 extensions not allowed\n" + c.after);
    t.run();
    t.expectScriptDone();
    EXPECT_EQ(setupFileNames(t.dir), std::vector<std::string>{"scopes.sav"});
    EXPECT_FALSE(std::filesystem::exists(t.dir.parent_path() / "x.sav"));
  }
}

// The third failure in a row makes the offer. Declining it leaves the count as it is, so the
// fourth failure offers again; after a listing it takes two. The listing fills columns 37 and 52
// in turn and leaves out notes.txt, while A.SAV counts in spite of its capitals.
TEST(ScopeDialogNames, ThirdUnknownNameOffersTheListing) {
  const std::string unknown = answer("nosuch");
  Dialog t("key n\nkey y\n" +
           unknown + "expect 12 37 That file does not exist\nexpect 13 37 Please try again\n" +
           unknown + "expect 13 37 Please try again\n" +
           unknown + "expect 12 37 That file does not exist\nexpect 13 37 Do you wish to \n"
                     "expect 14 37 see a directory listing?\n"
           // Declined: the offer comes again at once, then the listing.
           "key n\n" + unknown + "expect 14 37 see a directory listing?\nkey y\n"
           "expect 10 37 A.SAV\nexpect 10 52 b.sav\nexpect 11 37 scopes.sav     \n"
           // After the listing one more failure asks to try again first.
           + unknown + "expect 13 37 Please try again\n" + unknown + "expect 14 37 see a directory listing?\n"
           "key n\n" + answer("b") + answer("y"));
  std::ofstream(t.dir / "A.SAV", std::ios::binary) << "6\r\n\r\n7\r\n1\r\n\r\n9\r\n";
  std::ofstream(t.dir / "b.sav", std::ios::binary) << "4\r\nr\r\n7\r\n1\r\ni\r\n10\r\n";
  std::ofstream(t.dir / "notes.txt", std::ios::binary) << "not a set-up";
  t.run();
  EXPECT_EQ(t.program.scopes.finderField, "4");
  EXPECT_EQ(t.program.shell.setupName, "b.sav");
  t.expectScriptDone();
}

TEST(ScopeDialogNames, TheListingPagesEighteenNames) {
  Dialog t("key n\nkey y\n" + answer("a") + answer("a") + answer("a") + "key y\n" +
           "expect 10 37 s01.sav\nexpect 10 52 s02.sav\nexpect 18 37 s17.sav\nexpect 18 52 s18.sav\n"
           "expect 20 37 More--\nkey Space\nkey Enter\n"
           "expect 10 37 s19.sav\nexpect 10 52 s20.sav\nexpect 11 37 scopes.sav\nexpect 20 37       \n" +
           answer("scopes") + answer("y"));
  for (int n = 1; n <= 20; ++n) {
    const std::string name = (n < 10 ? "s0" : "s") + std::to_string(n) + ".sav";
    std::filesystem::copy_file(t.dir / "scopes.sav", t.dir / name);
  }
  t.run();
  t.expectScriptDone();
}

// The last name is given its length of 3 because a string made from the plain literal would stop
// at the zero and become "a", which holds nothing to refuse.
TEST(SetupNames, OnlyPlainNamesWithoutADotAreAccepted) {
  const std::pair<std::string, bool> cases[] = {
      {"test", true}, {"my scope", true}, {"C8-2", true}, {"a.b", false}, {"..", false},
      {"a/b", false}, {"a\\b", false}, {std::string("a\0b", 3), false},
  };
  for (const auto& [name, accepted] : cases) EXPECT_EQ(isAcceptableSetupName(name), accepted) << name;
}

}  // namespace
}  // namespace noctavel

namespace noctavel {
namespace {

// The instruments by their optics: bad answers are refused at their prompt
// with the reason and asked again; the fields come from the optics and the
// limits from the apertures (Enter takes them); saved in the optics form.
TEST(ScopeDialogOptics, TheOpticsGiveTheFieldsAndBadAnswersAreAskedAgain) {
  Dialog t("key n\nexpect 12 37 O: by the optics\nkey o\n"
           "expect 10 37 FINDER OPTICS\n" +
           answer(".5") + "expect 18 37 Magnification 1 to 100\n" + answer("9") + answer("0") +
           "expect 18 37 Must be more than 0\n" + answer("50") + answer("130") +
           "expect 18 37 Apparent field 10 to 120\xC2\xB0\n" + answer("") + answer("5.8") +
           "expect 15 37 9x 5.8\xC2\xB0 pupil 5.6mm\nexpect 16 37 Aperture gives ML 10.5\n" + answer("ir") +
           answer("") + "expect 10 37 MAIN TELESCOPE OPTICS\n" + answer("-1200") +
           "expect 18 37 Must be more than 0\n" + answer("1.2.3") + "expect 18 37 Not a number\n" +
           answer("1200") + answer("200") + answer("25") + answer("52") + answer("") +
           "expect 16 37 48x 1.08\xC2\xB0 pupil 4.2mm\n" + answer("10") + answer("52") + answer("") + answer("") +
           "expect 10 37 Eyepieces 25 10\n" + answer("3") + "expect 18 37 Eyepieces 1 to 2\n" + answer("") +
           answer("r") + answer("") + answer("y") + answer("dob"));
  t.run();
  const ScopeSetup& s = t.program.scopes;
  expectSixValues(s, {"5.8", "ir", 10.5f, "1.08", "r", 13.5f});
  EXPECT_EQ(s.mainOptics.eyepieces.size(), 2u);
  ScopeSetup loaded;
  loadScopeSetup(t.dir / "dob.sav", loaded);
  EXPECT_EQ(loaded.mainOptics, s.mainOptics);
  EXPECT_EQ(loaded.finderOptics, s.finderOptics);
  t.expectScriptDone();
}

// A set-up file with optics out of range is refused whole with its reason;
// the set-up in effect stays and the name is asked again.
TEST(ScopeDialogOptics, AFileWithBadOpticsIsRefusedWhole) {
  Dialog t("key n\nkey y\n" + answer("bad") + "expect 12 37 Not taken, set-up kept:\nexpect 13 37 Finder\n" +
           "expect 14 37 Magnification 1 to 100\nexpect 10 37 Filename? \n" + answer("scopes") + answer("y"));
  std::ofstream(t.dir / "bad.sav", std::ios::binary)
      << "NOCTAVEL SCOPES,2,optics\r\n5\r\ni\r\n 8 \r\n1\r\nr\r\n 10 \r\nfinder,0.5,50,52,0\r\n"
         "main,0,0,0,0\r\nrings,0\r\n";
  t.run();
  EXPECT_EQ(t.program.scopes.finderField, "5");
  EXPECT_FALSE(t.program.scopes.finderOptics.given());
  t.expectScriptDone();
}

}  // namespace
}  // namespace noctavel
