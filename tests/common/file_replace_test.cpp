// The program's own files are written beside their target and renamed into
// place: a link under the name is replaced, never written through.

#include "common/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/errors.h"
#include "scopes/scope_setup.h"
#include "screen/save_under.h"
#include "sky/site_setup.h"
#include "support/test_files.h"
#include "support/test_screen.h"

namespace noctavel {
namespace {

namespace fs = std::filesystem;

class FileReplace : public ::testing::Test {
protected:
  void SetUp() override {
    root = temp.path();
    work = root / "work";
    fs::create_directories(work);
    outside = root / "outside.txt";
    std::ofstream(outside, std::ios::binary) << "the user's own file";
  }

  test_support::TempDir temp;
  fs::path root, work, outside;
};

TEST_F(FileReplace, TheProgramsOwnFilesReplaceALinkInsteadOfWritingThroughIt) {
  testing::TestScreen t;
  const SaveUnderFiles captures(work);
  const struct {
    std::string name;
    std::function<void()> write;
  } cases[] = {
      {captures.fileOf("help.rbg").filename().string(), [&] { captures.capture(t.screen, 7, 0, 0, 15, 15); }},
      {captures.fileOf("scpcoord.rbg").filename().string(), [&] { captures.capture(t.screen, 2, 8, 8, 31, 23); }},
      {"scopes.sav", [&] { saveScopeSetup(work / "scopes.sav", builtInScopeSetup()); }},
      {"mine.sav", [&] { saveScopeSetup(work / "mine.sav", builtInScopeSetup()); }},
      {"site.sav", [&] { saveSiteSetup(work / "site.sav", SiteSetup{}); }},
  };
  for (const auto& c : cases) {
    fs::create_symlink(outside, work / c.name);
    c.write();
    EXPECT_EQ(test_support::readText(outside), "the user's own file") << c.name;
    EXPECT_FALSE(fs::is_symlink(work / c.name)) << c.name;
    EXPECT_TRUE(fs::is_regular_file(work / c.name)) << c.name;
  }
  EXPECT_NO_THROW(captures.restore(t.screen, "help.rbg", 0, 0));
  ScopeSetup loaded;
  loadScopeSetup(work / "mine.sav", loaded);
  EXPECT_TRUE(loaded == builtInScopeSetup());
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 5) << "no file left beside";
}

TEST_F(FileReplace, AFailedWriteIsAnIoErrorAndLeavesNothingBehind) {
  // A directory under the name cannot be replaced by a file.
  fs::create_directories(work / "scopes.sav");
  try {
    replaceFile(work / "scopes.sav", "x");
    ADD_FAILURE() << "replaced a directory";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kDeviceIoError);
  }
  EXPECT_TRUE(fs::is_directory(work / "scopes.sav"));
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 1);
  EXPECT_THROW(replaceFile(work / "missing" / "a.sav", "x"), RuntimeError);
}

}  // namespace
}  // namespace noctavel
