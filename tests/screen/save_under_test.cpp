#include "screen/save_under.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/errors.h"
#include "support/test_screen.h"

namespace noctavel {
namespace {

class SaveUnderTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("noctavel-saveunder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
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
  EXPECT_EQ(t.screen.pixel(72, 64), 1);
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

}  // namespace
}  // namespace noctavel
