#include "shell/startup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include <unistd.h>

#include "common/field_reader.h"
#include "common/errors.h"
#include "scopes/scope_setup.h"
#include "support/test_program.h"
#include "support/error_code.h"

namespace noctavel {
namespace {

using testing::TestProgram;

using test_support::errorCodeOf;

// The code and the message of the error start-up stops with; 0 and "" when
// it runs through.
std::pair<int, std::string> startUpFailure(Program& program) {
  try {
    startUp(program);
  } catch (const RuntimeError& error) {
    return {error.code(), error.what()};
  }
  return {0, ""};
}

TEST(StartUp, LoadsEveryResourceAndSetsTheFirstCentre) {
  TestProgram t("key x\n");
  startUp(t.program);
  EXPECT_EQ(t.program.requests.plotWithoutPrompt, 1);
  EXPECT_DOUBLE_EQ(t.program.chart.chartRa, 5.0);
  EXPECT_EQ(t.program.scopes.finderField, "5");
  EXPECT_EQ(t.program.scopes.mainOrientation, "ir");
  EXPECT_FLOAT_EQ(t.program.scopes.mainMagLimit, 11.0f);
  EXPECT_EQ(t.program.constellations[88].abbreviation, "C89");
  EXPECT_EQ(t.program.symbolImages[3].width, 9);
  EXPECT_EQ(t.program.deepTypeToggle[7], 7);
  EXPECT_EQ(t.program.shell.printerName, "Epson compatible");
  EXPECT_NE(t.program.screen.keyTraps().trapFor({"\x1b", true, false}), 0) << "Esc trapped with Caps Lock too";
  EXPECT_EQ(t.screen.textAt(10, 18, 22), "Initializing variables");
}

// Start-up clears what dead programs left in the working directory: their
// screen captures and their unfinished new files; the rest stays.
TEST(StartUp, RemovesTheCapturesAndNewFilesOfProgramsThatDied) {
  TestProgram t("key x\n");
  const std::string gone = std::to_string(4194304), running = std::to_string(::getppid());
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"help-" + gone + ".rbg", true},
      {"scopes.sav.new" + gone + "-0", true},
      {"help-" + running + ".rbg", false},
      {"scopes.sav.new" + running + "-0", false},
      {"notes.txt", false},
  };
  for (const auto& c : cases) std::ofstream(t.dir / c.name) << "x";
  startUp(t.program);
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(t.dir / c.name), !c.removed) << c.name;
}

TEST(StartUp, PresenceCheckStopsAtTheFirstMissingFileInOrder) {
  TestProgram t;
  EXPECT_EQ(errorCodeOf([&] { checkDataFilesPresent(t.program.directory); }), 0);
  // The check above returned 0 for the complete directory, so the error after this removal comes
  // from this one file.
  std::filesystem::remove(t.dir / "scopes.grh");
  EXPECT_EQ(errorCodeOf([&] { checkDataFilesPresent(t.program.directory); }), ErrorCode::kFileNotFound);
}

// The symbol file is outside the presence check, so its absence first shows when loadSymbolImages
// opens it.
TEST(StartUp, AMissingSymbolFilePassesThePresenceCheckButNotTheSymbolStep) {
  TestProgram t;
  std::filesystem::remove(t.dir / "globular.grp");
  EXPECT_EQ(errorCodeOf([&] { checkDataFilesPresent(t.program.directory); }), 0);
  EXPECT_EQ(errorCodeOf([&] { loadSymbolImages(t.program); }), ErrorCode::kFileNotFound);
}

TEST(StartUp, BadResourceFilesRaiseTheirErrors) {
  // Files that end while values are still wanted give kReadPastEndOfFile, and a word where a
  // number is read gives kTypeMismatch. The first scopes.sav row has three of the six fields that
  // the second one has.
  struct Case {
    const char* file;
    const char* content;
    int code;
  } cases[] = {
      {"galaxy.grp", "9,9,1,2\r\n", ErrorCode::kReadPastEndOfFile},
      {"openclus.grp", "9,9,x\r\n", ErrorCode::kTypeMismatch},
      {"constell.dat", "And,Andromeda\r\n", ErrorCode::kReadPastEndOfFile},
      {"scopes.sav", "5\r\ni\r\n8.5\r\n", ErrorCode::kReadPastEndOfFile},
      {"scopes.sav", "5\r\ni\r\nbright\r\n1\r\nir\r\n11\r\n", ErrorCode::kTypeMismatch},
  };
  for (const Case& c : cases) {
    TestProgram t("key x\n");
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before startUp reads it. Binary mode keeps the \r\n pairs as written.
    std::ofstream(t.dir / c.file, std::ios::binary) << c.content;
    EXPECT_EQ(errorCodeOf([&] { startUp(t.program); }), c.code) << c.file << ": " << c.content;
  }
}

TEST(StartUp, OverLongTextDataFilesAreReportedWithoutBeingRead) {
  const struct {
    const char* file;
    std::uintmax_t size;
  } cases[] = {
      {"constell.dat", std::uintmax_t{1} << 30},  // sparse: costs no disk
      {"showcon.dat", FieldReader::kMaxFileBytes + 1},
      {"scopes.sav", FieldReader::kMaxFileBytes + 1},
  };
  for (const auto& c : cases) {
    TestProgram t("key x\n");
    std::filesystem::resize_file(t.dir / c.file, c.size);
    EXPECT_EQ(errorCodeOf([&] { startUp(t.program); }), ErrorCode::kCorruptFile) << c.file;
  }
  // The limit is inclusive: kMaxFileBytes itself passes and one byte more is refused above.
  // resize_file pads with zero bytes after the valid fields, and these must not upset the reading.
  TestProgram t("key x\n");
  std::filesystem::resize_file(t.dir / "scopes.sav", FieldReader::kMaxFileBytes);
  EXPECT_EQ(errorCodeOf([&] { startUp(t.program); }), 0) << "a file of the longest length is read";
}

// The band index of sao.dat: missing, cut short, too long, or made for
// another file (another length, other records) stops start-up naming it.
TEST(StartUp, ABandIndexThatDoesNotFitSaoDatIsRefused) {
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
    int code;
  } cases[] = {
      {"missing", [](const auto& dir) { std::filesystem::remove(dir / "saobands.idx"); }, ErrorCode::kFileNotFound},
      {"short",
       [](const auto& dir) { std::filesystem::resize_file(dir / "saobands.idx", std::filesystem::file_size(dir / "saobands.idx") - 4); },
       ErrorCode::kCorruptFile},
      {"cut to its header", [](const auto& dir) { std::filesystem::resize_file(dir / "saobands.idx", 10); }, ErrorCode::kCorruptFile},
      {"too long", [](const auto& dir) { std::ofstream(dir / "saobands.idx", std::ios::app | std::ios::binary) << "0000"; },
       ErrorCode::kCorruptFile},
      {"for a longer sao.dat", [](const auto& dir) { std::ofstream(dir / "sao.dat", std::ios::app | std::ios::binary) << std::string(17, '\0'); },
       ErrorCode::kCorruptFile},
      {"for other records", [](const auto& dir) { std::ofstream(dir / "sao.dat", std::ios::binary) << std::string(16, '\0') << 'x'; },
       ErrorCode::kCorruptFile},
  };
  for (const auto& c : cases) {
    TestProgram t("key x\n");
    EXPECT_EQ(errorCodeOf([&] { checkStarFileIndexes(t.program.directory); }), 0) << "the fixture fits";
    c.damage(t.dir);
    const auto [code, message] = startUpFailure(t.program);
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_NE(message.find("saobands.idx"), std::string::npos) << c.what << ": " << message;
  }
}

// The sector indexes of the polar files: missing, cut short, too long, of
// another kind or made for a longer file stops start-up naming the index.
TEST(StartUp, ASectorIndexThatDoesNotFitItsPolarFileIsRefused) {
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&, const std::string&, const std::string&)> damage;
    int code;
  } cases[] = {
      {"missing", [](const auto& dir, const auto& index, const auto&) { std::filesystem::remove(dir / index); },
       ErrorCode::kFileNotFound},
      {"short",
       [](const auto& dir, const auto& index, const auto&) {
         std::filesystem::resize_file(dir / index, std::filesystem::file_size(dir / index) - 4);
       },
       ErrorCode::kCorruptFile},
      {"cut to its header", [](const auto& dir, const auto& index, const auto&) { std::filesystem::resize_file(dir / index, 10); },
       ErrorCode::kCorruptFile},
      {"too long",
       [](const auto& dir, const auto& index, const auto&) { std::ofstream(dir / index, std::ios::app | std::ios::binary) << "0000"; },
       ErrorCode::kCorruptFile},
      {"a band index in its place",
       [](const auto& dir, const auto& index, const auto&) {
         std::filesystem::copy_file(dir / "saobands.idx", dir / index, std::filesystem::copy_options::overwrite_existing);
       },
       ErrorCode::kCorruptFile},
      {"for a longer star file",
       [](const auto& dir, const auto&, const auto& stars) {
         std::ofstream(dir / stars, std::ios::trunc | std::ios::binary) << std::string(17, '\0');
       },
       ErrorCode::kCorruptFile},
  };
  for (const char* pole : {"north", "south"}) {
    const std::string index = std::string("sao") + pole + ".sec", stars = std::string("sao") + pole + ".dat";
    for (const auto& c : cases) {
      TestProgram t("key x\n");
      EXPECT_EQ(errorCodeOf([&] { checkStarFileIndexes(t.program.directory); }), 0) << "the fixture fits";
      c.damage(t.dir, index, stars);
      const auto [code, message] = startUpFailure(t.program);
      EXPECT_EQ(code, c.code) << index << " " << c.what;
      EXPECT_NE(message.find(index), std::string::npos) << index << " " << c.what << ": " << message;
    }
  }
}

TEST(StartUp, ADamagedSetUpFileLeavesTheBuiltInSetUp) {
  // The third content is the telling one: 2 and i are read before "bright" fails, so storing
  // fields as they are read would leave a half-changed set-up.
  for (const char* content : {"5\r\ni\r\n8.5\r\n", "", "2\r\ni\r\nbright\r\n1\r\nir\r\n11\r\n"}) {
    TestProgram t("key x\n");
    std::ofstream(t.dir / "scopes.sav", std::ios::binary) << content;
    EXPECT_NE(errorCodeOf([&] { startUp(t.program); }), 0) << content;
    EXPECT_TRUE(t.program.scopes == builtInScopeSetup()) << content;
  }
}

TEST(StartUp, TheShippedSetUpIsTheBuiltInOne) {
  ScopeSetup shipped;
  loadScopeSetup(std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / "scopes.sav", shipped);
  EXPECT_TRUE(shipped == builtInScopeSetup());
}

}  // namespace
}  // namespace noctavel
