#include "search/object_lookup.h"

#include <gtest/gtest.h>

#include "common/blanks.h"
#include "common/errors.h"
#include "search/search_fixture.h"

namespace noctavel {
namespace {

using testing::SearchProgram;

TEST(ObjectNameNormalising, TrimsUpperCasesAndFixesTheTwoPrefixes) {
  const struct {
    const char* typed;
    const char* searched;
  } cases[] = {
      {"ngc 1976", "NGC 1976"}, {"NGC1976", "NGC 1976"}, {"  ngc224  ", "NGC 224"}, {"NGC", "NGC "},
      {"m31", "M31"},           {"M 31", "M31"},         {"M  31", "M 31"},        {"M", "M"},
      {"ic 434", "IC 434"},     {"mel 111", "MEL 111"},  {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(normaliseObjectName(c.typed), c.searched) << c.typed;
}

struct Lookup : SearchProgram {
  using SearchProgram::SearchProgram;
  ObjectMatch find(const std::string& typed) {
    CatalogueDb& db = program.catalogue;
    const TableCursor deep = db.openTable("stardata.dbf", "Deep");
    const ObjectMatch match = findObject(db, deep, normaliseObjectName(typed));
    db.closeTable(deep);
    return match;
  }
};

TEST(ObjectLookup, FindsByDesignationAlternativeNameOrTheNextName) {
  const struct {
    const char* typed;
    ObjectMatch match;
    const char* object;
  } cases[] = {
      {"M42", ObjectMatch::Designation, "M42"},
      {"m 42", ObjectMatch::Designation, "M42"},
      {"NGC 224", ObjectMatch::AlternativeName, "M31"},  // a Messier object's NGC number is its other name
      {"ngc1976", ObjectMatch::AlternativeName, "M42"},
      {"NGC 40", ObjectMatch::Designation, "NGC 40"},
      {"whirl", ObjectMatch::NextAlternativeName, "NGC 488"},  // "Whirligig Galaxy"
      {"NGC", ObjectMatch::NextAlternativeName, "M34"},        // "NGC 1039", the first NGC alternative name
  };
  Lookup t;
  for (const auto& c : cases) {
    EXPECT_EQ(t.find(c.typed), c.match) << c.typed;
    EXPECT_EQ(t.program.catalogue.currentObject.OBJECT.trimmed(), c.object) << c.typed;
  }
}

TEST(ObjectLookup, ANameAfterEveryEntryIsNotFound) {
  Lookup t;
  t.program.catalogue.currentObject = t.object("M42");
  EXPECT_EQ(t.find("ZZZ"), ObjectMatch::None);
  EXPECT_EQ(t.program.catalogue.currentObject.OBJECT.trimmed(), "M42") << "nothing retrieved";
}

TEST(ObjectLookup, QuotesAndWildcardsAreComparedAsCharacters) {
  // As patterns these would match M40 to M49 or every row; as keys they sort
  // between "M4" and "Maffei 1 Group".
  Lookup t;
  for (const char* typed : {"M4_", "M4%", "M42' OR '1'='1", "M4\"; DROP TABLE Deep; --"}) {
    EXPECT_EQ(t.find(typed), ObjectMatch::NextAlternativeName) << typed;
    EXPECT_EQ(t.program.catalogue.currentObject.AKA.trimmed(), "Maffei 1 Group") << typed;
  }
  EXPECT_EQ(t.find("M42"), ObjectMatch::Designation) << "the table is intact";
}

// The lookup as the search menu runs it: the prompt window, the page and the
// finder question.
struct LookupDialog : Lookup {
  explicit LookupDialog(const std::string& script) : Lookup(script) { program.shell.plotWithoutPrompt = 1; }
  LookupOutcome run() {
    LookupOutcome outcome = LookupOutcome::Stay;
    EXPECT_TRUE(runsToEnd([&] { outcome = lookUpObject(program, session); }));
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
  EXPECT_EQ(t.program.shell.selectedObjectKind, 1);
  EXPECT_EQ(t.program.shell.plotWithoutPrompt, 1);
  EXPECT_EQ(t.program.shell.scopeRedrawRequest, 1);
  EXPECT_FALSE(t.program.catalogue.isOpen(t.session.deep));
}

TEST(ObjectLookupDialog, AnswerNoRaisesTheReplotSignal) {
  LookupDialog t("type M31\nkey Enter\ntype n\nkey Enter\n");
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
  EXPECT_EQ(t.rowText(13, 13), "Also known as NGC 224");
  EXPECT_DOUBLE_EQ(t.program.chart.chartRa, before.chartRa);
  EXPECT_EQ(t.program.shell.scopeRedrawRequest, 0);
  EXPECT_TRUE(t.program.catalogue.isOpen(t.session.deep)) << "kept for the next lookup to close";
}

TEST(ObjectLookupDialog, NotFoundShowsTheMessageThenRemovesThePrompt) {
  LookupDialog t("type zzz\nkey Enter\nexpect 5 37 Object not found\n");
  t.screen.screen.printAt(4, 39, "chart text here");
  const auto before = t.pixels();
  const double started = t.screen.screen.secondsSinceMidnight();
  EXPECT_EQ(t.run(), LookupOutcome::Stay);
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  EXPECT_GE(t.screen.screen.secondsSinceMidnight() - started, 1.5);
  EXPECT_EQ(t.rowText(4, 39), "chart text here");
  EXPECT_TRUE(t.pixels() == before) << "the prompt window is gone";
  EXPECT_EQ(t.program.shell.plotWithoutPrompt, 0);
}

TEST(ObjectLookupDialog, AnEmptyNameReturnsAtOnceWithoutAMessage) {
  LookupDialog t("type    \nkey Enter\n");
  const auto before = t.pixels();
  const double started = t.screen.screen.secondsSinceMidnight();
  EXPECT_EQ(t.run(), LookupOutcome::Stay);
  EXPECT_LT(t.screen.screen.secondsSinceMidnight() - started, 1.0);
  EXPECT_TRUE(t.pixels() == before);
  EXPECT_EQ(t.program.shell.plotWithoutPrompt, 0);
}

}  // namespace
}  // namespace noctavel
