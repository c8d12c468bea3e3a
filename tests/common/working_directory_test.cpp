/*
 * Checks how file names are resolved in a working folder, alone and with a shared data folder
 * behind it. Lookup returns the existing file or nothing, require turns a miss into an error, and
 * fileFor gives the path to write, which lies in the own folder.
 */
#include "common/working_directory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/errors.h"
#include "support/test_files.h"

namespace noctavel {
namespace {

TEST(WorkingDirectory, FindsFilesWhateverTheirLetterCaseAndStaysInside) {
  const test_support::TempDir temp;
  const auto& dir = temp.path();
  std::filesystem::create_directories(dir / "sub");
  std::ofstream(dir / "GRAPHIC5.GRP") << "x";
  WorkingDirectory wd(dir);
  EXPECT_EQ(wd.find("graphic5.grp"), dir / "GRAPHIC5.GRP");
  EXPECT_FALSE(wd.find("graphic6.grp"));
  // This path leads back to a file that exists, so it is refused for leaving the folder, not for
  // being missing.
  EXPECT_FALSE(wd.find("../" + dir.filename().string() + "/GRAPHIC5.GRP"));
  EXPECT_FALSE(wd.find("sub")) << "directories are not data files";
  // Where lookup just finds nothing, fileFor throws, so no caller can write through such a name. A
  // backslash and an empty name are refused too.
  for (const char* name : {"../evil.sav", "/etc/passwd", "..", "a\\b.sav", ""}) {
    EXPECT_THROW(wd.fileFor(name), RuntimeError) << name;
  }
  EXPECT_EQ(wd.fileFor("test.sav"), dir / "test.sav");
  try {
    wd.require("missing.dat");
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
}

TEST(WorkingDirectory, ReadsThroughToTheSharedDataButWritesOnlyItsOwn) {
  const test_support::TempDir temp;
  const auto& root = temp.path();
  const auto own = root / "own", shared = root / "shared";
  std::filesystem::create_directories(own);
  std::filesystem::create_directories(shared);
  std::ofstream(shared / "stardata.dbf") << "shared";
  std::ofstream(shared / "scopes.sav") << "shared";
  std::ofstream(own / "Scopes.sav") << "own";
  WorkingDirectory wd(own, shared);
  EXPECT_EQ(wd.path(), own);
  EXPECT_EQ(wd.find("STARDATA.DBF"), shared / "stardata.dbf");
  EXPECT_EQ(wd.find("scopes.sav"), own / "Scopes.sav") << "the user's own file comes first";
  EXPECT_EQ(wd.fileFor("stardata.dbf"), own / "stardata.dbf") << "never written in the shared data";
  // An existing file keeps its spelling, so saving does not create a second one differing only in
  // letter case.
  EXPECT_EQ(wd.fileFor("scopes.sav"), own / "Scopes.sav");
  EXPECT_FALSE(wd.find("../shared/scopes.sav"));
  try {
    wd.require("missing.dat");
    ADD_FAILURE() << "a missing file was found";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
}

}  // namespace
}  // namespace noctavel
