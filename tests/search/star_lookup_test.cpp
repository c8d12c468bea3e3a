#include "search/star_lookup.h"

#include <gtest/gtest.h>

#include "search/search_fixture.h"

namespace noctavel {
namespace {

using testing::SearchProgram;

struct StarSearch : SearchProgram {
  using SearchProgram::SearchProgram;
  // The lookup of an upper-case query: the HD number and name line found.
  std::optional<std::pair<std::int32_t, std::string>> find(const std::string& query) {
    // matchStar searches through the open StarName cursor, so that table must be opened first. The
    // tables are closed before the star is loaded, so loading cannot lean on that cursor. Without
    // a match nothing is loaded and the current records stay as they were.
    CatalogueDb& db = program.catalogue;
    const TableCursor names = db.openTable("stardata.dbf", "StarName");
    const std::optional<StarMatch> match = matchStar(db, names, query);
    db.closeAllTables();
    if (!match) return std::nullopt;
    return std::pair{match->hdNumber, loadMatchedStar(db, *match)};
  }
};

TEST(StarLookup, FindsByNameByPartOfANameOrByDesignation) {
  const struct {
    const char* query;
    std::int32_t hd;
    const char* nameLine;
  } cases[] = {
      {"BETELGEUSE", 39801, "Betelgeuse"},
      {"GEUSE", 39801, "Betelgeuse"},                        // contained in the name
      {"EL", 176687, "Ascella"},                                // the first name in index order containing it
      {"ALP ORI", 39801, "Betelgeuse"},                      // designation of a named star
      {"TAU ORI", 34503, "Henry Draper Catalogue number  34503"},  // designation of a star without a name
      {"ALPHA ORI", 39801, "Betelgeuse"},
      {"ALPHA ORIONIS", 39801, "Betelgeuse"},
      {"ALP  ORIONIS", 39801, "Betelgeuse"},
      {"58 ORI", 39801, "Betelgeuse"},                       // the Flamsteed number of a star with a letter
      {"HD 39801", 39801, "Betelgeuse"},
      {"HR2061", 39801, "Betelgeuse"},
      {"SAO 113271", 39801, "Betelgeuse"},
      {"BET CYG", 183912, "Albireo"},                        // Beta 1, not Beta 2
      {"BETA2 CYGNI", 183914, "Henry Draper Catalogue number  183914"},
      {"ALPHA CRUCIS", 108248, "Acrux"},
      {"61 CYG", 201091, "Henry Draper Catalogue number  201091"},  // 61 Cyg A, the brighter
      {"14 AUR", 33959, "Henry Draper Catalogue number  33959"},
  };
  StarSearch t;
  // The queries share one program, so each must also replace the records the one before it loaded.
  for (const auto& c : cases) {
    const auto found = t.find(c.query);
    ASSERT_TRUE(found) << c.query;
    EXPECT_EQ(found->first, c.hd) << c.query;
    EXPECT_EQ(found->second, c.nameLine) << c.query;
    // Both records must carry the matched number, also for a star without a name such as HD 34503,
    // whose name line is built from that number.
    EXPECT_EQ(t.program.catalogue.currentStar.HDNUM, found->first) << c.query;
    EXPECT_EQ(t.program.catalogue.currentStarName.HDCAT, found->first) << c.query;
  }
}

TEST(StarLookup, FragmentsOfDesignationsAndPatternsFindNothing) {
  StarSearch t;
  // The % and _ would match any text or any character if they reached a LIKE pattern as wildcards,
  // so "%" would find the first name and "BETELGEUS_" Betelgeuse. Quotes must likewise stay part
  // of the text searched for. "HD 1" must not match a longer number that begins with 1, nor "ALP
  // O" a designation it only begins.
  for (const char* query : {"ALP O", "ORIONIS", "ORI", "%", "BETELGEUS_", "BETELGEUSE' --", "' OR '1'='1",
                            "ALP ORI\" OR 1=1", "HD 1", "ALPHA ORIONISX"}) {
    EXPECT_FALSE(t.find(query)) << query;
  }
  EXPECT_TRUE(t.find("BETELGEUSE")) << "the table is intact";
}

struct StarDialog : StarSearch {
  explicit StarDialog(const std::string& script) : StarSearch(script) {}
  LookupOutcome run() {
    LookupOutcome outcome = LookupOutcome::Stay;
    EXPECT_TRUE(runsToEnd([&] { outcome = lookUpStar(searchInputs(), session); }));
    return outcome;
  }
  SearchSession session;
};

TEST(StarLookupDialog, ANameInAnyCaseShowsTheStarPage) {
  StarDialog t("type bEtElGeUsE\nkey Enter\nexpect 11 15 Betelgeuse\nexpect 12 15 Alp Orionis\nkey Enter\n");
  t.program.selection.kind = 1;
  EXPECT_EQ(t.run(), LookupOutcome::Leave);
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  EXPECT_EQ(t.program.catalogue.currentStar.HDNUM, 39801);
  EXPECT_EQ(t.program.selection.pageJustShown, 1);
  EXPECT_EQ(t.program.selection.kind, 0);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 1) << "an other answer redraws at the unchanged centre";
}

TEST(StarLookupDialog, ADesignationWithoutANameShowsItsHenryDraperNumber) {
  StarDialog t("type tau ori\nkey Enter\nexpect 11 15 Henry Draper Catalogue number  34503\nkey Enter\n");
  EXPECT_EQ(t.run(), LookupOutcome::Leave);
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  EXPECT_EQ(t.program.catalogue.currentStarName.HDCAT, 34503);
}

TEST(StarLookupDialog, NotFoundShowsTheMessageWhereThePromptWas) {
  StarDialog t("type alp o\nkey Enter\nexpect 5 37 Object not found\n");
  const auto before = t.pixels();
  EXPECT_EQ(t.run(), LookupOutcome::Stay);
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  const TextCell cell = t.screen.screen.textGrid().cell(5, 37);
  EXPECT_EQ(cell.ch, ' ') << "the message is erased with the capture";
  EXPECT_TRUE(t.pixels() == before);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 0);
}

TEST(StarLookupDialog, AnEmptyEntryReturnsAtOnce) {
  StarDialog t("key Enter\n");
  t.program.requests.plotWithoutPrompt = 1;
  const auto before = t.pixels();
  EXPECT_EQ(t.run(), LookupOutcome::Stay);
  EXPECT_TRUE(t.pixels() == before);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 0);
}

}  // namespace
}  // namespace noctavel
