// The catalogue builder: the layout of the database it writes, and its
// refusal of source rows that break the catalogue's invariants.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/catalogue_fixture.h"
#include "catalogue/table_schema.h"
#include "catalogue_build.h"
#include "source_table.h"

namespace noctavel {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

int countRows(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  int count = -1;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    count = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return count;
}

TEST(CatalogueBuilder, WritesEveryTableColumnAndNamedIndex) {
  const fs::path file = testing::fixtureDatabaseFolder() / "stardata.dbf";
  for (const TableDef& table : catalogueTables()) {
    for (const ColumnDef& column : table.columns) {
      EXPECT_EQ(countRows(file, "SELECT count(*) FROM pragma_table_info('" + std::string(table.name) +
                                    "') WHERE name = '" + std::string(column.name) + "'"),
                1)
          << table.name << "." << column.name;
    }
    for (const IndexDef& index : table.indexes) {
      EXPECT_EQ(countRows(file, "SELECT count(*) FROM pragma_index_info('" + sqlIndexName(table, index) + "')"),
                static_cast<int>(index.columnCount))
          << sqlIndexName(table, index);
    }
  }
  EXPECT_EQ(countRows(file, "SELECT count(*) FROM sqlite_schema WHERE type = 'index'"), 18);
  EXPECT_EQ(countRows(file, "SELECT count(*) FROM Deep"), 12);
}

// The fixture sources with one line appended to one table.
class BrokenSources {
public:
  BrokenSources(const char* table, const std::string& line) {
    fs::create_directory(folder_.path() / "sources");
    for (const char* name : {"bright_stars.tsv", "star_names.tsv", "deep_sky.tsv"}) {
      fs::copy_file(testing::catalogueFixtureSources() / name, sources() / name);
    }
    std::ofstream(sources() / table, std::ios::app) << line << "\n";
  }
  fs::path sources() const { return folder_.path() / "sources"; }
  fs::path output() const { return folder_.path() / "stardata.dbf"; }

private:
  TemporaryFolder folder_;
};

// Builds from sources with the line appended; the build must refuse it with
// a message containing `message` and leave no database behind.
void expectRefused(const char* table, const std::string& line, const std::string& message) {
  const BrokenSources broken(table, line);
  try {
    catalogue_build::buildCatalogue(broken.sources(), testing::catalogueFixtureTables(), broken.output());
    ADD_FAILURE() << "accepted: " << line;
  } catch (const catalogue_build::SourceError& error) {
    EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
  }
  EXPECT_FALSE(fs::exists(broken.output())) << line;
}

TEST(CatalogueBuilder, RefusesRowsThatBreakAnInvariantNamingTheRow) {
  struct Case {
    const char* table;
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"star_names.tsv", "12345\tNobody\t1", "star_names.tsv line 8 (Nobody): HDCAT 12345 is no HDNUM"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPEG\t0.1\t27.7\t148\t-\t-\tGalaxy",
       "deep_sky.tsv line 15 (NGC 2): CONST \"PEG\" is no abbreviation of constell.dat"},
      {"deep_sky.tsv", "NGC 3\t-\tGALAXY\tSer\t0.1\t27.7\t148\t-\t-\tGalaxy",
       "deep_sky.tsv line 15 (NGC 3): CONST \"Ser\" is no abbreviation"},
      {"bright_stars.tsv", "1\tAlp Xyz\t1.0\t1.0\t50\t0\tA0\t0\t0\t1\t1",
       "bright_stars.tsv line 9 (HD 1): CONSTELLATION \"Alp Xyz\" does not end in a suffix of showcon.dat"},
      {"bright_stars.tsv", "2\tAlp Or\t1.0\t1.0\t50\t0\tA0\t0\t0\t1\t1",
       "bright_stars.tsv line 9 (HD 2): CONSTELLATION \"Alp Or \" does not end in a suffix"},
  };
  for (const Case& c : cases) expectRefused(c.table, c.line, c.message);
}

TEST(CatalogueBuilder, RefusesCellsThatDoNotSuitTheirColumn) {
  struct Case {
    const char* table;
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"deep_sky.tsv", "NGC 2\tA name much longer than twenty-six\tGALAXY\tPeg\t0.1\t27.7\t148\t-\t-\tGalaxy",
       "(NGC 2): AKA \"A name much longer than twenty-six\" longer than 26 characters"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t24\t27.7\t148\t-\t-\tGalaxy", "(NGC 2): RA \"24\" outside its range"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t-90.5\t148\t-\t-\tGalaxy", "(NGC 2): DEC \"-90.5\" outside"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t2\t40000\t-\t-\tGalaxy", "(NGC 2): MAG \"40000\" outside"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t2\tbright\t-\t-\tGalaxy", "MAG \"bright\" not a whole number"},
      {"deep_sky.tsv", "NGC 2\t\xe2\x82\xac Nebula\tGALAXY\tPeg\t1\t2\t3\t-\t-\tGalaxy", "outside code page 437"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t2", "deep_sky.tsv line 15: 6 cells"},
      {"bright_stars.tsv", "3\tAlp Ori\t1.0\t1.0\t50\t0\tA0 but with a type far too long\t0\t0\t1\t1",
       "SPECTRALTYPE \"A0 but with a type far too long\" longer than 20 characters"},
  };
  for (const Case& c : cases) expectRefused(c.table, c.line, c.message);
}

TEST(CatalogueBuilder, SourceCellsKeepTheirBlanks) {
  const auto table = catalogue_build::SourceTable::parse("# note\nA\tB\n  x\t y \n", "t.tsv");
  ASSERT_EQ(table.rows().size(), 1u);
  EXPECT_EQ(table.rows()[0].cells[table.column("A")], "  x");
  EXPECT_EQ(table.rows()[0].cells[table.column("B")], " y ");
  EXPECT_EQ(table.where(table.rows()[0]), "t.tsv line 3");
}

}  // namespace
}  // namespace noctavel
