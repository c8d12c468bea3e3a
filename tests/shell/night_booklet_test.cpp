// The night's booklet of a list: a page for the table and one per target
// found, the targets' names in the table and on their pages (a name no
// lookup finds kept in the table, marked), and the same bytes from two runs.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "plan/night_booklet_data.h"
#include "plan/night_plan.h"
#include "shell/night_atlas.h"
#include "shell/sky_instant.h"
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
      const NightBooklet booklet = nightBooklet(overview, rows, PaperSize::A4);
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

}  // namespace
}  // namespace noctavel
