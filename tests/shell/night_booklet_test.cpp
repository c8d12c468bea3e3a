// The night's booklet of a list: a page for the table and one per target
// found, the targets' names in the table and on their pages (a name no
// lookup finds kept in the table, marked), and the same bytes from two runs.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "plan/night_booklet_data.h"
#include "plan/night_plan.h"
#include "plan/target_page_lines.h"
#include "screen/cp437.h"
#include "search/body_pages.h"
#include "search/information_pages.h"
#include "shell/night_atlas.h"
#include "shell/search_inputs.h"
#include "shell/sky_instant.h"
#include "support/real_data_program.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int pageCount(const std::string& pdf) {
  const size_t pages = pdf.find("/Type /Pages");
  const size_t count = pdf.find("/Count ", pages);
  return pages == std::string::npos || count == std::string::npos ? -1 : std::stoi(pdf.substr(count + 7));
}

TEST(NightBooklet, PagesAndNamesComeOutAndTwoRunsAreIdentical) {
  const char* names[] = {"M42", "M13", "Xyzzy 12", "M31", "Saturn"};
  std::string pdfs[2];
  for (int run = 0; run < 2; ++run) {
    testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
    const std::filesystem::path list = t.dir / "night.txt";
    {
      std::ofstream out(list);
      for (const char* name : names) out << name << '\n';
    }
    std::ostringstream errors;
    ASSERT_EQ(writeNightAtlas(t.program, {list, t.dir / "night.pdf", PaperSize::A4}, errors), 0) << errors.str();
    pdfs[run] = contents(t.dir / "night.pdf");
    if (run == 1) {
      // What the pages say, from the same list at the same site and time.
      std::vector<std::string> problems;
      const NightOverview overview = nightOverview(t.program.site, skyInstantOf(t.program));
      std::vector<NightRow> rows =
          nightRows(t.program.catalogue, t.program.constellations, overview, readObservingList(list, problems));
      sortNightRows(rows, NightOrder::BestTime);
      const NightBooklet booklet = nightBooklet(overview, rows, PaperSize::A4,
                                                {t.program.catalogue, t.program.constellations, t.program.showcon});
      ASSERT_EQ(booklet.targets.size(), std::size(names));
      for (const char* name : names) {
        int inTable = 0, onPage = 0;
        for (size_t i = 0; i < booklet.targets.size(); ++i) {
          if (booklet.tableRows[i].find(name) != std::string::npos) ++inTable;
          if (booklet.targets[i].found && booklet.targets[i].headLine.find(name) != std::string::npos) ++onPage;
        }
        EXPECT_EQ(inTable, 1) << name;
        EXPECT_EQ(onPage, std::string(name) == "Xyzzy 12" ? 0 : 1) << name;
      }
      bool marked = false;
      for (const std::string& row : booklet.tableRows) {
        if (row.find("Xyzzy 12") != std::string::npos) marked = row.find("not found") != std::string::npos;
      }
      EXPECT_TRUE(marked);
    }
  }
  EXPECT_EQ(pageCount(pdfs[0]), 1 + 4);
  EXPECT_EQ(pdfs[0].find("/Image"), std::string::npos);
  EXPECT_TRUE(pdfs[0] == pdfs[1]) << "two runs differ";
}

// The information box's rows as the screen shows them, from column 3, in
// UTF-8, blank rows left out.
std::vector<std::string> informationBoxRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 47; row <= 56; ++row) {
    std::string text;
    for (int column = 3; column <= 49; ++column) text += static_cast<char>(screen.textGrid().cell(row, column).ch);
    text.erase(text.find_last_not_of(' ') + 1);
    const size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos) rows.push_back(cp437ToUtf8(text.substr(first)));
  }
  return rows;
}

TEST(NightBooklet, ATargetsPageHoldsTheLinesOfItsScreenPage) {
  testing::RealDataProgram t;
  Program& program = t.program;
  program.reproducibleTime = true;
  program.screen.setTextRows(60);
  const NightOverview overview = nightOverview(program.site, skyInstantOf(program));
  const TargetPageRecords records{program.catalogue, program.constellations, program.showcon};
  // An object with a description over two panel rows, a named double star,
  // a star known by its designation only, a planet and the Moon.
  for (const char* name : {"M 57", "M42", "Albireo", "HD 358", "Saturn", "Moon"}) {
    const ObservingTarget entry{name, "", std::nullopt};
    const std::vector<std::string> lines = targetPageLines(records, overview, entry);
    ASSERT_FALSE(lines.empty()) << name;
    // The screen's page of the same target, the record left current by the
    // lookup as the finder chart finds it.
    const ResolvedTarget target =
        findListTarget(program.catalogue, program.constellations, program.site, overview.instantUtc, entry);
    const PageRecords pages = pageRecordsOf(program);
    switch (target.kind) {
      case ResolvedTarget::Kind::Object:
        program.selection.kind = 1;
        showObjectPanelPage(program.screen, pages);
        break;
      case ResolvedTarget::Kind::Star:
        program.selection.kind = 2;
        program.selection.pageJustShown = 1;
        showStarPanelPage(program.screen, pages, program.catalogue.currentStarName.HDCAT);
        break;
      default: {
        const BodyPageLines body = bodyPageLines(*target.body, program.site, overview.instantUtc);
        showBodyPanelPage(program.screen, body, constellationOfPosition(program.constellations, body.position));
      }
    }
    std::vector<std::string> screenRows = informationBoxRows(program.screen);
    std::string printed;
    for (const std::string& line : lines) printed += line + "\n";
    if (target.kind == ResolvedTarget::Kind::Object) {
      // The panel writes the description in two rows after its label; the
      // page in one line where it fits.
      ASSERT_GE(screenRows.size(), 2u);
      std::string description = screenRows[screenRows.size() - 2] + " " + screenRows.back();
      screenRows.resize(screenRows.size() - 2);
      EXPECT_NE(printed.find(description), std::string::npos) << name << ": " << description << "\n" << printed;
    }
    for (const std::string& row : screenRows) EXPECT_NE(printed.find(row + "\n"), std::string::npos) << name << ": " << row;
    EXPECT_GE(lines.size(), screenRows.size()) << name;
  }
}

}  // namespace
}  // namespace noctavel
