#include "search/object_lookup.h"

#include <gtest/gtest.h>

#include "common/blanks.h"
#include "common/errors.h"
#include "search/search_fixture.h"

namespace noctavel {
namespace {

using testing::SearchProgram;

struct Lookup : SearchProgram {
  using SearchProgram::SearchProgram;
  // The table is closed before returning, but the record found stays in catalogue.currentObject,
  // where the tests read it.
  ObjectMatch find(const std::string& typed) {
    CatalogueDb& db = program.catalogue;
    const TableCursor deep = db.openTable("stardata.dbf", "Deep");
    const ObjectMatch match = findObject(db, deep, typed);
    db.closeTable(deep);
    return match;
  }
};

// Catalogue numbers match with or without their blank, and an object answers to its other
// designations and common names too: "ngc1976" and "Messier 42" both give M42. All of these count
// as full names, not as beginnings.
TEST(ObjectLookup, EveryNameFindsItsObjectInAnyCaseWithOrWithoutTheBlank) {
  const struct {
    const char* typed;
    const char* object;
  } cases[] = {
      {"M42", "M42"},           {"m 42", "M42"},           {"ngc1976", "M42"},         {"NGC 1976", "M42"},
      {"Orion Nebula", "M42"},  {"great orion nebula", "M42"}, {"Messier 42", "M42"}, {"NGC 224", "M31"},
      {"andromeda galaxy", "M31"}, {"Ring Nebula", "M57"}, {"Crab Nebula", "M1"},    {"Omega Centauri", "NGC 5139"},
      {"C14", "NGC 869"},       {"C 14", "NGC 869"},       {"Caldwell 14", "NGC 869"}, {"IC434", "IC 434"},
      {"Sh2-276", "Sh2 276"},   {"sh2 276", "Sh2 276"},    {"Barnards Loop", "Sh2 276"}, {"M102", "M102"},
      {"NGC 5866", "M102"},     {"M40", "M40"},            {"M45", "M45"},             {"Pleiades", "M45"},
      {"M73", "M73"},           {"B 33", "B 33"},          {"Horsehead Nebula", "B 33"}, {"NGC 40", "NGC 40"},
  };
  Lookup t;
  for (const auto& c : cases) {
    EXPECT_EQ(t.find(c.typed), ObjectMatch::Name) << c.typed;
    EXPECT_EQ(t.program.catalogue.currentObject.OBJECT.trimmed(), c.object) << c.typed;
  }
}

TEST(ObjectLookup, OnlyANameBeginningWithTheTypedTextIsTaken) {
  Lookup t;
  EXPECT_EQ(t.find("Andromeda Gala"), ObjectMatch::BeginningOfName) << "the 14 characters of the prompt";
  EXPECT_EQ(t.program.catalogue.currentObject.OBJECT.trimmed(), "M31");
  EXPECT_EQ(t.find("whirl"), ObjectMatch::BeginningOfName);
  EXPECT_EQ(t.program.catalogue.currentObject.AKA.trimmed(), "Whirlpool Galaxy") << "M51 before the Whirligig Galaxy";
  t.program.catalogue.currentObject = t.object("M42");
  for (const char* typed : {"ZZZ", "Orion Nebulae", "Andromeda Galaxies", "Omega Centaurus"}) {
    EXPECT_EQ(t.find(typed), ObjectMatch::None) << typed;
  }
  EXPECT_EQ(t.program.catalogue.currentObject.OBJECT.trimmed(), "M42") << "nothing retrieved";
}

TEST(ObjectLookup, QuotesAndWildcardsAreComparedAsCharacters) {
  // As patterns these would match M40 to M49 or every row; as keys nothing
  // begins with them.
  Lookup t;
  for (const char* typed : {"M4_", "M4%", "%", "_", "M42' OR '1'='1", "M4\"; DROP TABLE Deep; --"}) {
    EXPECT_EQ(t.find(typed), ObjectMatch::None) << typed;
  }
  EXPECT_EQ(t.find("M42"), ObjectMatch::Name) << "the table is intact";
}

// The lookup as the search menu runs it: the prompt window, the page and the
// finder question.
struct LookupDialog : Lookup {
  explicit LookupDialog(const std::string& script) : Lookup(script) { program.requests.plotWithoutPrompt = 1; }
  LookupOutcome run() {
    LookupOutcome outcome = LookupOutcome::Stay;
    EXPECT_TRUE(runsToEnd([&] { outcome = lookUpObject(searchInputs(), session); }));
    return outcome;
  }
  SearchSession session;
};

TEST(ObjectLookupDialog, ShowsThePageAndHandsTheObjectOffOnYes) {
  LookupDialog t("type m 42\nkey Enter\nexpect 12 13 Object Name M42\nexpect 20 15 Plot Finder chart?\ntype y\nkey Enter\n");
  EXPECT_EQ(t.run(), LookupOutcome::Leave);
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  const ChartView& chart = t.program.chart;
  EXPECT_DOUBLE_EQ(chart.chartRa, 4.5);  // RA 5.59 h: 6 h less 1.5
  EXPECT_FLOAT_EQ(chart.chartDec, 0.0f);
  EXPECT_DOUBLE_EQ(chart.fieldRa, static_cast<float>(t.program.catalogue.currentObject.RA));
  EXPECT_EQ(t.program.selection.kind, 1);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 1);
  EXPECT_EQ(t.program.requests.scopeRedrawRequest, 1);
  EXPECT_FALSE(t.program.catalogue.isOpen(t.session.deep));
}

TEST(ObjectLookupDialog, AnswerNoRaisesTheReplotSignal) {
  LookupDialog t("type M31\nkey Enter\ntype n\nkey Enter\n");
  // Answering N does not return an outcome: it leaves the dialog by an exception that carries
  // kReplot. Reaching FAIL means that the call came back normally. The table must be closed on
  // this way out as well.
  try {
    t.run();
    FAIL() << "no replot signal";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kReplot);
  }
  EXPECT_FALSE(t.program.catalogue.isOpen(t.session.deep));
}

TEST(ObjectLookupDialog, ABlankAnswerLeavesThePageAndTheCentre) {
  LookupDialog t("type NGC224\nkey Enter\nkey Enter\n");
  const ChartView before = t.program.chart;
  EXPECT_EQ(t.run(), LookupOutcome::Leave);
  EXPECT_EQ(t.rowText(12, 13), "Object Name M31");
  EXPECT_EQ(t.rowText(13, 13), "Also known as Andromeda Galaxy");
  EXPECT_DOUBLE_EQ(t.program.chart.chartRa, before.chartRa);
  EXPECT_EQ(t.program.requests.scopeRedrawRequest, 0);
  EXPECT_TRUE(t.program.catalogue.isOpen(t.session.deep)) << "kept for the next lookup to close";
}

TEST(ObjectLookupDialog, NotFoundShowsTheMessageThenRemovesThePrompt) {
  LookupDialog t("type zzz\nkey Enter\nexpect 5 14 Object not found\n");
  t.screen.screen.printAt(4, 39, "chart text here");
  const auto before = t.pixels();
  const double started = t.screen.screen.secondsSinceMidnight();
  EXPECT_EQ(t.run(), LookupOutcome::Stay);
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  EXPECT_GE(t.screen.screen.secondsSinceMidnight() - started, 1.5);
  EXPECT_EQ(t.rowText(4, 39), "chart text here");
  EXPECT_TRUE(t.pixels() == before) << "the prompt window is gone";
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 0);
}

TEST(ObjectLookupDialog, AnEmptyNameReturnsAtOnceWithoutAMessage) {
  LookupDialog t("type    \nkey Enter\n");
  const auto before = t.pixels();
  const double started = t.screen.screen.secondsSinceMidnight();
  EXPECT_EQ(t.run(), LookupOutcome::Stay);
  EXPECT_LT(t.screen.screen.secondsSinceMidnight() - started, 1.0);
  EXPECT_TRUE(t.pixels() == before);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 0);
}

}  // namespace
}  // namespace noctavel
