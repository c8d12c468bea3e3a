#include "shell/user_directory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_files.h"

namespace noctavel {
namespace {

namespace fs = std::filesystem;

TEST(UserWorkingDirectory, FollowsXdgDataHomeThenHome) {
  // The first value wins only if it is an absolute path. Unset, empty or relative, it gives way to
  // the home value, so "relative/data" with /home/u yields /home/u/.local/share/noctavel. With no
  // absolute path in either, the result is nullopt.
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"/x/data", "/home/u", fs::path("/x/data/noctavel")},
      {nullptr, "/home/u", fs::path("/home/u/.local/share/noctavel")},
      {"", "/home/u", fs::path("/home/u/.local/share/noctavel")},
      {"relative/data", "/home/u", fs::path("/home/u/.local/share/noctavel")},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "not/absolute", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(userWorkingDirectory(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

class UserDirectoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = temp.path();
    shared = root / "share" / "noctavel";
    user = root / "home" / ".local" / "share" / "noctavel";
    // user is left unmade, parents included, so the first-run test shows that the whole chain gets
    // created.
    fs::create_directories(shared);
    std::ofstream(shared / "scopes.sav", std::ios::binary) << "5\r\nir\r\n 8 \r\n1\r\nr\r\n 10 \r\n";
    std::ofstream(shared / "stardata.dbf") << "x";
    // Installed data is read-only.
    fs::permissions(shared / "scopes.sav", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }

  test_support::TempDir temp;
  fs::path root;
  fs::path shared;
  fs::path user;
};

TEST_F(UserDirectoryTest, FirstRunMakesTheDirectoryAndSeedsAWritableDefaultSetup) {
  prepareUserDirectory(user, shared);
  ASSERT_TRUE(fs::is_regular_file(user / "scopes.sav"));
  EXPECT_EQ(test_support::readText(user / "scopes.sav"), test_support::readText(shared / "scopes.sav"));
  // A plain copy would carry over the source's read-only mode. The permission bit is tested as
  // well as the write below, because a process running as root can write to a read-only file.
  EXPECT_NE(fs::status(user / "scopes.sav").permissions() & fs::perms::owner_write, fs::perms::none);
  std::ofstream(user / "scopes.sav", std::ios::binary) << "saved over";
  EXPECT_EQ(test_support::readText(user / "scopes.sav"), "saved over");
  EXPECT_EQ(test_support::readText(shared / "scopes.sav").substr(0, 1), "5") << "the shared default is untouched";
}

TEST_F(UserDirectoryTest, ASetupAlreadyThereIsNeverReplaced) {
  for (const char* name : {"scopes.sav", "SCOPES.SAV"}) {
    fs::remove_all(user);
    fs::create_directories(user);
    std::ofstream(user / name, std::ios::binary) << "mine";
    prepareUserDirectory(user, shared);
    EXPECT_EQ(test_support::readText(user / name), "mine") << name;
    // One entry means that SCOPES.SAV was recognised despite its case. Otherwise, a second,
    // lower-case copy would stand beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 1) << name;
  }
}

// A scopes.sav that is a link to nothing is the user's: left as it is, and
// the set-up is read from the shared default.
TEST_F(UserDirectoryTest, ASetupLinkToNothingIsLeftAndTheSharedDefaultRead) {
  for (const char* name : {"scopes.sav", "Scopes.sav"}) {
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_symlink(root / "gone.sav", user / name);
    prepareUserDirectory(user, shared);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(user / name))) << name;
    EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 1) << name;
    EXPECT_EQ(WorkingDirectory(user, shared).find("scopes.sav"), shared / "scopes.sav") << name;
  }
}

TEST_F(UserDirectoryTest, SharedDataIsTheInstalledFolderOnlyWhenItHoldsTheCatalogue) {
  // bin has to exist for ".." to resolve through it on disk. Paths compare by their text, so the
  // expected value also requires the result to come back without the "..".
  fs::create_directories(root / "bin");
  EXPECT_EQ(sharedDataDirectory(root / "bin" / ".." / "share" / "noctavel", "/build/data"), shared);
  EXPECT_EQ(sharedDataDirectory(root / "nowhere", "/build/data"), fs::path("/build/data"));
}

}  // namespace
}  // namespace noctavel
