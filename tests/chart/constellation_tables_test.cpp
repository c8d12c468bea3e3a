#include "chart/constellation_tables.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/errors.h"

namespace noctavel {
namespace {

ConstellationTable sampleTable() {
  ConstellationTable table;
  table[0] = {"And", "Andromeda"};
  table[1] = {"CMa", "Canis Major"};
  table[2] = {"CMi", "Canis Minor"};
  table[3] = {"And", "Duplicate"};
  return table;
}

TEST(ConstellationTables, FullNameIsCaseSensitiveAndFirstEntryWins) {
  const auto table = sampleTable();
  EXPECT_EQ(constellationFullName(table, "And"), "Andromeda");
  EXPECT_EQ(constellationFullName(table, "CMa"), "Canis Major");
  EXPECT_FALSE(constellationFullName(table, "AND"));
}

TEST(ConstellationTables, AbbreviationForAFragmentOfAFullName) {
  const auto table = sampleTable();
  EXPECT_EQ(constellationAbbreviationFor(table, "canis"), "CMa") << "lower entry of two matches";
  EXPECT_EQ(constellationAbbreviationFor(table, "MINOR"), "CMi");
  EXPECT_EQ(constellationAbbreviationFor(table, ""), "And");
  EXPECT_FALSE(constellationAbbreviationFor(table, "Orion"));
}

TEST(ConstellationTables, DesignationSuffixExpansion) {
  ShowconTable table;
  table[0] = {"Ori", "Orionis"};
  table[1] = {"UMa", "Ursae Majoris"};
  EXPECT_EQ(expandStarDesignation(table, "Alp Ori"), "Alp Orionis");
  EXPECT_EQ(expandStarDesignation(table, " 47 uma   "), " 47 Ursae Majoris");
  EXPECT_EQ(expandStarDesignation(table, "Alp Cyg"), "Alp Cyg");
  EXPECT_EQ(expandStarDesignation(table, "Or "), "Or");
}

TEST(ConstellationTables, ShortFileIsReadPastEnd) {
  const auto dir = std::filesystem::temp_directory_path() / ("noctavel-const-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string full;
  for (int i = 1; i <= 89; ++i) full += "A" + std::to_string(i) + ",Name " + std::to_string(i) + "\r\n";
  std::ofstream(dir / "showcon.dat", std::ios::binary) << full;
  std::ofstream(dir / "constell.dat", std::ios::binary) << "And,Andromeda\r\nOri,Orion\r\n";
  ConstellationTable constellations;
  ShowconTable showcon;
  try {
    loadConstellationTables(WorkingDirectory(dir), constellations, showcon);
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kReadPastEndOfFile);
  }
  EXPECT_EQ(showcon[88].expansion, "Name 89");
  EXPECT_EQ(constellations[1].fullName, "Orion");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace noctavel
