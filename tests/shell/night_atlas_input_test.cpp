// --atlas LIST --output NIGHT.pdf over bad lists and bad output paths: a
// clear message, the usable rest of a list kept (names not found get their
// row), status 2 when nothing can be written, and then no file under the
// output's name and nothing written over.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "plan/night_booklet_data.h"
#include "plan/night_plan.h"
#include "shell/night_atlas.h"
#include "shell/sky_instant.h"
#include "support/file_size_limit.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

int pageCount(const std::string& pdf) {
  const size_t pages = pdf.find("/Type /Pages");
  const size_t count = pdf.find("/Count ", pages);
  return pages == std::string::npos || count == std::string::npos ? -1 : std::stoi(pdf.substr(count + 7));
}

enum class Output { Fresh, Existing, Directory, Link, Fifo, NoFolder, TheList, FullDisk };

struct Case {
  const char* name;
  std::optional<std::string> list;  // none: the list's name is a folder
  Output output;
  int status;
  std::vector<std::string> messages;  // each somewhere on the error stream
  int pages = 0;                      // of a booklet written
  int notFound = 0;                   // rows marked so
};

const std::string kGood = "M 13\nM 31\n";

TEST(NightAtlasInput, BadListsAndOutputsGetAClearMessageAndLeaveNothingBehind) {
  const Case cases[] = {
      {"empty list", "", Output::Fresh, 2, {"list.txt holds no target"}},
      {"only blank and comment lines", "\n  \n# tonight\n", Output::Fresh, 2, {"list.txt holds no target"}},
      {"binary list", std::string("M 13\n\0\x01\x02\xff", 9), Output::Existing, 2, {"list.txt: the list is not text"}},
      {"huge list", std::string(kMaxListBytes + 1, 'M'), Output::Existing, 2, {"list.txt is larger than 1024 KiB"}},
      {"more targets than a booklet takes", [] {
         std::string text;
         for (size_t k = 0; k <= kMaxBookletTargets; ++k) text += "M 13\n";
         return text;
       }(), Output::Fresh, 2, {"list.txt holds 1001 targets: a booklet takes at most 1000"}},
      {"the list's name is a folder", std::nullopt, Output::Fresh, 2, {"no list file"}},
      {"lines without a name, coordinates out of range, names not found",
       "M 13\n\tnote only\n,1,2\nHome,25,10\nBad,12,-95\nXyzzy 12\nM 31\tlate\n",
       Output::Existing,
       0,
       {"list.txt: line 2: no name", "list.txt: line 3: no name",
        "list.txt: line 4: coordinates out of range for Home", "list.txt: line 5: coordinates out of range for Bad"},
       1 + 2,
       3},
      {"output is a folder", kGood, Output::Directory, 2, {"night.pdf is a directory"}},
      {"output is a link", kGood, Output::Link, 2, {"night.pdf is a link"}},
      {"output is a FIFO", kGood, Output::Fifo, 2, {"night.pdf is not a regular file"}},
      {"output in a folder that does not exist", kGood, Output::NoFolder, 2, {"in a folder that does not exist"}},
      {"output is the list itself", kGood, Output::TheList, 2, {"is the list itself"}},
      {"a full disk", kGood, Output::FullDisk, 2, {"cannot write", "night.pdf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
    const std::filesystem::path work = t.dir / "work";
    std::filesystem::create_directories(work);
    std::filesystem::path list = work / "list.txt", output = work / "night.pdf";
    if (c.list) write(list, *c.list);
    else std::filesystem::create_directories(list);
    const std::string before = "an earlier booklet, kept\n";
    switch (c.output) {
      case Output::Existing: write(output, before); break;
      case Output::Directory: std::filesystem::create_directories(output); break;
      case Output::Link:
        write(work / "elsewhere.pdf", before);
        std::filesystem::create_symlink("elsewhere.pdf", output);
        break;
      case Output::Fifo: ASSERT_EQ(::mkfifo(output.c_str(), 0600), 0); break;
      case Output::NoFolder: output = work / "absent" / "night.pdf"; break;
      case Output::TheList:
        list = work / "night.pdf";
        write(list, *c.list);
        break;
      default: break;
    }
    const auto entriesBefore = std::distance(std::filesystem::directory_iterator(work), {});
    std::ostringstream errors;
    int status = -1;
    if (c.output == Output::FullDisk) {
      ASSERT_NO_FATAL_FAILURE(test_support::withFileSizeLimit(
          16384, [&] { status = writeNightAtlas(t.program, {list, output, PaperSize::A4}, errors); }));
    } else {
      status = writeNightAtlas(t.program, {list, output, PaperSize::A4}, errors);
    }
    EXPECT_EQ(status, c.status) << errors.str();
    for (const std::string& message : c.messages) EXPECT_NE(errors.str().find(message), std::string::npos) << errors.str();
    if (c.status == 0) {
      EXPECT_EQ(pageCount(contents(output)), c.pages);
      std::vector<std::string> problems;
      const NightOverview overview = nightOverview(t.program.site, skyInstantOf(t.program));
      const std::vector<NightRow> rows =
          nightRows(t.program.catalogue, t.program.constellations, overview, readObservingList(list, problems));
      const NightBooklet booklet =
          nightBooklet(overview, rows, PaperSize::A4, {t.program.catalogue, t.program.constellations, t.program.showcon});
      int notFound = 0;
      for (const std::string& row : booklet.tableRows) notFound += row.find("not found") != std::string::npos;
      EXPECT_EQ(notFound, c.notFound);
      continue;
    }
    EXPECT_EQ(errors.str().rfind("noctavel: ", 0), 0u) << errors.str();
    // Nothing under the name, nothing written over, nothing left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work), {}), entriesBefore);
    switch (c.output) {
      case Output::Existing: EXPECT_EQ(contents(output), before); break;
      case Output::Link:
        EXPECT_TRUE(std::filesystem::is_symlink(output));
        EXPECT_EQ(contents(work / "elsewhere.pdf"), before);
        break;
      case Output::Directory: EXPECT_TRUE(std::filesystem::is_empty(output)); break;
      case Output::Fifo: EXPECT_TRUE(std::filesystem::is_fifo(output)); break;
      case Output::TheList: EXPECT_EQ(contents(list), *c.list); break;
      case Output::NoFolder: EXPECT_FALSE(std::filesystem::exists(output.parent_path())); break;
      default: EXPECT_FALSE(std::filesystem::exists(output)); break;
    }
  }
}

}  // namespace
}  // namespace noctavel
