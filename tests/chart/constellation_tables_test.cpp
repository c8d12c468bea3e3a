#include "chart/constellation_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/errors.h"
#include "common/working_directory.h"

namespace noctavel {
namespace {

struct IauName {
  // Compared with the full name in the constellation table; the genitive below is compared with
  // the expansion in the designation table.
  std::string name;
  std::string genitive;
};

// The IAU list of the fixtures, by abbreviation, its diaeresis written as the
// shipped files write it (plain ASCII, so that typed text matches).
std::map<std::string, IauName> iauList() {
  std::ifstream file(std::filesystem::path(NOCTAVEL_TEST_FIXTURES) / "iau_constellations.tsv");
  std::map<std::string, IauName> list;
  std::string line;
  const auto ascii = [](std::string text) {
    // Each pass searches again from the start and ends because the replacement no longer contains
    // the letter. The length is taken from the string because the letter may occupy several bytes.
    for (std::size_t at; (at = text.find("ö")) != std::string::npos;) text.replace(at, std::string("ö").size(), "o");
    return text;
  };
  while (std::getline(file, line)) {
    // Blank lines and '#' lines must go before the split, or they would become entries of the map
    // and upset the count of 88.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cells(line);
    std::string abbreviation, name, genitive;
    std::getline(cells, abbreviation, '\t');
    std::getline(cells, name, '\t');
    std::getline(cells, genitive, '\t');
    list[abbreviation] = {ascii(name), ascii(genitive)};
  }
  return list;
}

// Entries 1 and 2 share the word "Canis" and entries 0 and 3 share an abbreviation, so a lookup
// shows by its answer which of two matches it takes.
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
  // With no genitives filled in, the names in the first table have to decide the result.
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
  // Many of these texts fit several entries. "Sco" also occurs inside "Microscopium" and "Ari"
  // inside "Sagittarius", yet the exact abbreviation wins; "Sagitta" is a whole name and beats
  // "Sagittarius", which begins with it. Where the rank is equal the lower entry is expected, as
  // with "Corona", "Urs" and "minor".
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
  // A superscript digit runs up to the constellation: a blank keeps them apart.
  EXPECT_EQ(expandStarDesignation(table, "Pi 3Ori"), "Pi 3 Orionis");
  EXPECT_EQ(expandStarDesignation(table, "Alp1Ori"), "Alp1 Orionis");
  EXPECT_EQ(expandStarDesignation(table, "    Ori"), "    Orionis");
  EXPECT_EQ(expandStarDesignation(table, "Or "), "Or");
}

TEST(ConstellationTables, ShortFileIsReadPastEnd) {
  const auto dir = std::filesystem::temp_directory_path() / ("noctavel-const-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string full;
  // A complete designation file of 89 records, so that the end of file can only be met in
  // constell.dat, which gets two.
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
  // What was read before the error stays in the caller's tables. The last designation entry is
  // filled although constell.dat failed, so showcon.dat has to be read first.
  EXPECT_EQ(showcon[88].expansion, "Name 89");
  EXPECT_EQ(constellations[1].fullName, "Orion");
  std::filesystem::remove_all(dir);
}

// Every constellation of the shipped tables is written as the IAU writes it;
// the two parts of Serpens are "Ser1" and "Ser2" of the deep-sky table.
TEST(ConstellationTables, ShippedNamesAreTheIauOnes) {
  const std::map<std::string, IauName> iau = iauList();
  // Also catches a fixture that could not be opened, since the list would then be empty.
  ASSERT_EQ(iau.size(), 88u);
  ConstellationTable constellations;
  ShowconTable showcon;
  loadConstellationTables(WorkingDirectory(NOCTAVEL_TEST_DATA_DIR), constellations, showcon);
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < constellations.size(); ++i) {
    const std::string& abbreviation = constellations[i].abbreviation;
    const bool serpens = abbreviation == "Ser1" || abbreviation == "Ser2";
    const std::string key = serpens ? "Ser" : abbreviation;
    // Must stop the test here, because at() below throws for a missing key.
    ASSERT_TRUE(iau.contains(key)) << abbreviation;
    ++seen[key];
    const std::string expectedName =
        serpens ? "Serpens " + std::string(abbreviation == "Ser1" ? "Caput" : "Cauda") : iau.at(key).name;
    EXPECT_EQ(constellations[i].fullName, expectedName) << abbreviation;
    EXPECT_EQ(showcon[i].suffix, key) << "entry " << i + 1;
    EXPECT_EQ(showcon[i].expansion, iau.at(key).genitive) << key;
  }
  // Both parts of Serpens count under "Ser", so this holds only if no IAU constellation is absent
  // from the table.
  EXPECT_EQ(seen.size(), 88u);
}

}  // namespace
}  // namespace noctavel
