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
  const ShowconTable noGenitives{};
  EXPECT_EQ(constellationAbbreviationFor(table, noGenitives, "canis"), "CMa") << "lower entry of two matches";
  EXPECT_EQ(constellationAbbreviationFor(table, noGenitives, "MINOR"), "CMi");
  EXPECT_EQ(constellationAbbreviationFor(table, noGenitives, ""), "And");
  EXPECT_FALSE(constellationAbbreviationFor(table, noGenitives, "Orion"));
}

// The shipped tables: a name given exactly wins over one that only contains
// the text, and a name that begins with it over one that contains it.
TEST(ConstellationTables, ATypedNameFindsTheConstellationItNames) {
  ConstellationTable constellations;
  ShowconTable showcon;
  loadConstellationTables(WorkingDirectory(NOCTAVEL_TEST_DATA_DIR), constellations, showcon);
  const std::pair<const char*, const char*> cases[] = {
      {"leo", "Leo"},          {"Tau", "Tau"},         {"Sco", "Sco"},        {"Ari", "Ari"},
      {"Tri", "Tri"},          {"CrA", "CrA"},         {"cra", "CrA"},        {"crt", "Crt"},
      {"  Orion ", "Ori"},     {"ORIONIS", "Ori"},     {"Leo Minor", "LMi"},  {"leonis minoris", "LMi"},
      {"Scorpii", "Sco"},      {"Serpentis", "Ser1"},  {"Ser2", "Ser2"},      {"Triangulum A", "TrA"},
      {"Sagitta", "Sge"},      {"Sagittarii", "Sgr"},  {"Andromedae", "And"},
      {"Orio", "Ori"},         {"cygn", "Cyg"},        {"Corona", "CrA"},     {"Urs", "UMa"},
      {"pheus", "Cep"},         {"minor", "CMi"},       {"", "And"},
  };
  for (auto [typed, abbreviation] : cases) {
    EXPECT_EQ(constellationAbbreviationFor(constellations, showcon, typed).value_or("none"), abbreviation) << typed;
  }
  EXPECT_FALSE(constellationAbbreviationFor(constellations, showcon, "Xyz"));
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
