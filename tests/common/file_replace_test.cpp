// The program's own files are written beside their target and renamed into
// place: a link under the name is replaced, never written through.

#include "common/file_replace.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

// Every test gets its own temporary folder with an empty work folder and, beside that, a file
// standing for something the user owns. Links planted in the work folder point at it, so its text
// tells whether a write followed a link.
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
  // The one entry is the directory itself, so the failed replacement removed whatever it had
  // written beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 1);
  EXPECT_THROW(replaceFile(work / "missing" / "a.sav", "x"), RuntimeError);
}

TEST_F(FileReplace, NewFilesAreNamedForTheirWriter) {
  fs::path made;
  const int fd = createFileBeside(work / "scopes.sav", made);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(replacementWriter(made.filename().string()), ::getpid());
  EXPECT_EQ(commitFileBeside(fd, made, work / "scopes.sav"), 0);
  EXPECT_TRUE(fs::is_regular_file(work / "scopes.sav"));
  EXPECT_FALSE(fs::exists(made));
}

// What a writer killed between writing and renaming leaves: removed at the
// next start-up once its process is gone, never while it runs.
TEST_F(FileReplace, TheStartUpRemovesTheNewFilesOfWritersThatAreGone) {
  // Above any process id the kernel hands out (pid_max is at most 2^22).
  const std::string gone = std::to_string(4194304), running = std::to_string(::getppid());
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"scopes.sav.new" + gone + "-0", true},
      {"printer.prn.new" + gone + "-12", true},
      {"help-77.rbg.new" + gone + "-0", true},
      {"scopes.sav.new" + running + "-0", false},                // its writer still runs
      {"scopes.sav.new" + std::to_string(::getpid()) + "-0", false},  // this program's own
      {"scopes.sav", false},
      {"notes.new" + gone, false},
      {".new" + gone + "-0", false},
      {"notes.new" + gone + "-x", false},
      {"notes.new99999999999999999999-0", false},
  };
  for (const auto& c : cases) std::ofstream(work / c.name) << "x";
  fs::create_directories(work / ("folder.new" + gone + "-0"));
  removeAbandonedReplacements(work);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(work / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(work / ("folder.new" + gone + "-0")));

  // Only those of one file, when it is named.
  std::ofstream(work / ("scopes.sav.new" + gone + "-1")) << "x";
  std::ofstream(work / ("site.sav.new" + gone + "-1")) << "x";
  removeAbandonedReplacements(work, "site.sav");
  EXPECT_TRUE(fs::exists(work / ("scopes.sav.new" + gone + "-1")));
  EXPECT_FALSE(fs::exists(work / ("site.sav.new" + gone + "-1")));
}

}  // namespace
}  // namespace noctavel
