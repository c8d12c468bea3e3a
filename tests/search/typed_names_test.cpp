// Names as observers type them, looked up in the built catalogue: each finds
// the object or star it means.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/text_case.h"
#include "search/name_field.h"
#include "search/object_lookup.h"
#include "search/search_fixture.h"
#include "search/star_lookup.h"

namespace noctavel {
namespace {

using testing::SearchProgram;

struct TypedNames : SearchProgram {
  std::string object(const std::string& typed) {
    CatalogueDb& db = program.catalogue;
    const TableCursor deep = db.openTable("stardata.dbf", "Deep");
    const ObjectMatch match = findObject(db, deep, typed);
    db.closeAllTables();
    return match == ObjectMatch::None ? "not found" : std::string(db.currentObject.OBJECT.trimmed());
  }
  // The star lookup takes the typed text in capitals, as its prompt does.
  std::int32_t star(const std::string& typed) {
    CatalogueDb& db = program.catalogue;
    const TableCursor names = db.openTable("stardata.dbf", "StarName");
    const std::optional<StarMatch> match = matchStar(db, names, upperCase(typed));
    db.closeAllTables();
    return match ? match->hdNumber : 0;
  }
};

TEST(TypedNames, FindTheObjectMeant) {
  const struct {
    const char* typed;
    const char* object;
  } cases[] = {
      // Several names begin with the text: an exact name, then Messier
      // objects, then the shortest name, then the brightest.
      {"Crab", "M1"},
      {"Helix", "NGC 7293"},
      {"Owl", "M97"},
      {"Whirlpool", "M51"},
      {"Whirlpool Galaxy", "M51"},
      {"Omega Centauri", "NGC 5139"},
      {"Andromeda Galaxy", "M31"},
      {"Andromeda", "M31"},
      {"Andromeda Nebula", "M31"},
      {"Great Star Cloud in Andromeda Galaxy", "NGC 206"},
      // Designations as catalogues write them.
      {"ngc 0224", "M31"},
      {"NGC0224", "M31"},
      {"M031", "M31"},
      {"Messier 31", "M31"},
      {"Barnard 33", "B 33"},
      {"B33", "B 33"},
      {"Mel 111", "Cr 256"},
      {"Melotte 111", "Cr 256"},
      {"Melotte 20", "Cr 39"},
      {"Mel 20", "Cr 39"},
      {"Mel. 20", "Cr 39"},
      {"Collinder 399", "Cr 399"},
      {"Cr 399", "Cr 399"},
      {"Stock 2", "St 2"},
      {"St 2", "St 2"},
      {"Muscleman", "St 2"},
      {"Caldwell 14", "NGC 869"},
      {"Ptolemy Cluster", "M7"},
      {"Ptolemy's Cluster", "M7"},
      {"LMC", "ESO 56-115"},
      {"Large Magellanic Cloud", "ESO 56-115"},
      {"SMC", "NGC 292"},
      {"Small Magellanic Cloud", "NGC 292"},
      {"Horsehead", "B 33"},
      {"Flame Nebula", "NGC 2024"},  // IC 434 shares the name; NGC 2024 has no magnitude to compare
      {"Faust V051", "M86"},
      {"PN G 000.0-01.3", "PN G 000.0-01.3"},
  };
  TypedNames t;
  for (const auto& c : cases) EXPECT_EQ(t.object(c.typed), c.object) << c.typed;
}

TEST(TypedNames, FindTheStarMeant) {
  const struct {
    const char* typed;
    std::int32_t hd;
  } cases[] = {
      {"alf Tau", 29139},  {"Alp Tau", 29139},    {"Alpha Tauri", 29139}, {"Aldebaran", 29139},
      {"bet Ori", 34085},  {"gam Ori", 35468},    {"del Ori", 36486},     {"eps Ori", 37128},
      {"zet Ori", 37742},  {"eta UMa", 120315},   {"tet Aur", 40312},     {"iot Car", 80404},
      {"kap Ori", 38771},  {"lam Vel", 78647},    {"mu Cep", 206936},     {"nu Hya", 93813},
      {"ksi Pup", 63700},  {"omi Ceti", 14386},   {"pi Sgr", 178524},     {"rho Pup", 67523},
      {"sig Sgr", 175191}, {"tau Sco", 149438},   {"ups Sco", 158408},    {"phi Sgr", 173300},
      {"chi Car", 65575},  {"psi UMa", 96833},    {"ome Cap", 198542},    {"HIP 32349", 48915},
      {"hip 3179", 3712},  {"Schedar", 3712},     {"Shedar", 3712},       {"HD 048915", 48915},
  };
  TypedNames t;
  for (const auto& c : cases) EXPECT_EQ(t.star(c.typed), c.hd) << c.typed;
}

// Every name of the tables fits the name fields of the prompts as it is
// written, blanks and all.
TEST(TypedNames, EveryNameOfTheTablesFitsTheField) {
  const std::filesystem::path sources =
      std::filesystem::path(NOCTAVEL_TEST_FIXTURES).parent_path().parent_path() / "data" / "sources";
  const struct {
    const char* file;
    int column;
  } tables[] = {{"deep_sky_names.tsv", 0}, {"star_names.tsv", 1}, {"extra_star_names.tsv", 1}};
  for (const auto& table : tables) {
    std::ifstream in(sources / table.file);
    ASSERT_TRUE(in) << table.file;
    std::size_t longest = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::size_t start = 0;
      for (int i = 0; i < table.column; ++i) start = line.find('\t', start) + 1;
      const std::string cell = line.substr(start, line.find('\t', start) - start);
      for (std::size_t from = 0; from <= cell.size();) {  // each of a ';'-separated list
        const std::size_t end = std::min(cell.find(';', from), cell.size());
        longest = std::max(longest, end - from);
        from = end + 1;
      }
    }
    EXPECT_LE(longest, static_cast<std::size_t>(kNameFieldLength)) << table.file;
  }
}

}  // namespace
}  // namespace noctavel
