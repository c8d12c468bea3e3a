#include "screen/save_under.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "common/errors.h"
#include "support/test_screen.h"

namespace noctavel {
namespace {

class SaveUnderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("noctavel-saveunder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Gives 0 when the restore succeeds. Only RuntimeError is turned into a code; another exception
  // would leave the helper and fail the test.
  int errorOfRestore() {
    try {
      SaveUnderFiles(dir).restore(t.screen, "help.rbg", 0, 0);
    } catch (const RuntimeError& error) {
      return error.code();
    }
    return 0;
  }

  std::filesystem::path dir;
  testing::TestScreen t;
};

TEST_F(SaveUnderTest, RestoresPixelsAndTheTextUnderTheWindow) {
  t.screen.setTextColour(14, 1);
  t.screen.printAt(5, 10, "Orion");
  SaveUnderFiles files(dir);
  files.capture(t.screen, 7, 64, 48, 160, 111);
  t.screen.fillScreen(3);
  files.restore(t.screen, "help.rbg", 64, 48);
  EXPECT_EQ(t.textAt(5, 10, 5), "Orion");
  // Row 5, column 10 starts at x = 9 * 8 = 72 and y = 4 * 16 = 64, inside the captured area, so
  // this pixel shows the text background 1 again instead of the fill colour 3.
  EXPECT_EQ(t.screen.pixel(72, 64), 1);
}

// A folder that cannot be written (here one that is not there): the
// captures are kept in memory and put back from there.
TEST_F(SaveUnderTest, CapturesThatCannotBeWrittenAreKeptInMemory) {
  t.screen.setTextColour(14, 1);
  t.screen.printAt(5, 10, "Orion");
  SaveUnderFiles files(dir / "not-there");
  EXPECT_FALSE(files.keptInMemory());
  files.capture(t.screen, 7, 64, 48, 160, 111);
  EXPECT_TRUE(files.keptInMemory());
  EXPECT_FALSE(std::filesystem::exists(dir / "not-there"));
  t.screen.fillScreen(3);
  files.restore(t.screen, "help.rbg", 64, 48);
  EXPECT_EQ(t.textAt(5, 10, 5), "Orion");
  EXPECT_EQ(t.screen.pixel(72, 64), 1);
  files.deleteAll();
  try {
    files.restore(t.screen, "help.rbg", 64, 48);
    FAIL() << "a capture outlived deleteAll";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
}

TEST_F(SaveUnderTest, DamagedFilesReachTheErrorTrapWithTheirCode) {
  SaveUnderFiles files(dir);
  EXPECT_EQ(errorOfRestore(), ErrorCode::kFileNotFound);

  files.capture(t.screen, 7, 0, 0, 100, 100);
  const auto full = std::filesystem::file_size(files.fileOf("help.rbg"));
  std::filesystem::resize_file(files.fileOf("help.rbg"), full - 10);
  EXPECT_EQ(errorOfRestore(), ErrorCode::kReadPastEndOfFile);

  std::ofstream(files.fileOf("help.rbg"), std::ios::binary) << "not a capture at all";
  EXPECT_EQ(errorOfRestore(), ErrorCode::kCorruptFile);

  // A header claiming a huge picture in a small file.
  std::ofstream(files.fileOf("help.rbg"), std::ios::binary) << "NVSU" << std::string("\xFF\xFF\xFF\x7F", 4) << "xx";
  EXPECT_EQ(errorOfRestore(), ErrorCode::kReadPastEndOfFile);
}

TEST_F(SaveUnderTest, DeleteAllRemovesOnlyTheProgramsOwnFiles) {
  SaveUnderFiles files(dir);
  files.capture(t.screen, 1, 0, 0, 7, 7);
  std::ofstream(dir / "mine.rbg") << "a user's file";
  files.deleteAll();
  EXPECT_FALSE(std::filesystem::exists(files.fileOf("scrcoord.rbg")));
  EXPECT_TRUE(std::filesystem::exists(dir / "mine.rbg"));
}

// A process id no process has: above any the kernel hands out (pid_max is
// at most 2^22, and ids stay below it).
constexpr pid_t kGonePid = 4194304;

TEST_F(SaveUnderTest, TwoProgramsKeepTheirOwnCapturesAndDeleteOnlyTheirOwn) {
  const SaveUnderFiles mine(dir), other(dir, ::getppid());
  t.screen.setTextColour(14, 1);
  t.screen.printAt(5, 10, "Orion");
  mine.capture(t.screen, 7, 64, 48, 160, 111);
  t.screen.printAt(5, 10, "Lyra ");
  other.capture(t.screen, 7, 64, 48, 160, 111);
  EXPECT_NE(mine.fileOf("help.rbg"), other.fileOf("help.rbg"));
  other.deleteAll();
  EXPECT_FALSE(std::filesystem::exists(other.fileOf("help.rbg")));
  t.screen.fillScreen(3);
  mine.restore(t.screen, "help.rbg", 64, 48);
  EXPECT_EQ(t.textAt(5, 10, 5), "Orion");
}

TEST_F(SaveUnderTest, TheStartUpRemovesOnlyCapturesOfProgramsThatAreGone) {
  const std::string gone = std::to_string(kGonePid), running = std::to_string(::getppid());
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"help-" + gone + ".rbg", true},
      {"scrcoord-" + gone + ".rbg", true},
      {"scrcoord-" + running + ".rbg", false},          // another program still running
      {"help-" + std::to_string(::getpid()) + ".rbg", false},  // this program's own
      {"help.rbg", false},                                 // not a capture of any one program
      {"mine-" + gone + ".rbg", false},                    // the user's file
      {"help-" + gone + ".txt", false},
      {"help-" + gone + "x.rbg", false},
      {"help-0.rbg", false},
  };
  for (const auto& c : cases) std::ofstream(dir / c.name) << "x";
  SaveUnderFiles(dir).removeStale();
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.removed) << c.name;
}

// Two real processes on one working directory: one that ends normally
// deletes only its own captures; one that dies leaves them to the next
// start-up.
TEST_F(SaveUnderTest, AnotherProcessLeavesThisProcesssCapturesInPlace) {
  const SaveUnderFiles mine(dir);
  mine.capture(t.screen, 7, 0, 0, 31, 31);
  mine.capture(t.screen, 1, 0, 0, 31, 31);
  auto runChild = [&](bool endsNormally) {
    const pid_t child = ::fork();
    if (child == 0) {
      const SaveUnderFiles its(dir);
      its.capture(t.screen, 7, 0, 0, 15, 15);
      its.capture(t.screen, 1, 0, 0, 15, 15);
      if (endsNormally) its.deleteAll();
      ::_exit(0);
    }
    int status = -1;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return SaveUnderFiles(dir, child);
  };
  const SaveUnderFiles ended = runChild(true);
  EXPECT_FALSE(std::filesystem::exists(ended.fileOf("help.rbg")));
  EXPECT_NO_THROW(mine.restore(t.screen, "help.rbg", 0, 0));
  EXPECT_NO_THROW(mine.restore(t.screen, "scrcoord.rbg", 0, 0));

  const SaveUnderFiles died = runChild(false);
  EXPECT_TRUE(std::filesystem::exists(died.fileOf("help.rbg")));
  SaveUnderFiles(dir).removeStale();
  EXPECT_FALSE(std::filesystem::exists(died.fileOf("help.rbg")));
  EXPECT_FALSE(std::filesystem::exists(died.fileOf("scrcoord.rbg")));
  EXPECT_NO_THROW(mine.restore(t.screen, "help.rbg", 0, 0));
}

}  // namespace
}  // namespace noctavel
