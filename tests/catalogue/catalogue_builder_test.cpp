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
#include "name_rows.h"
#include "source_table.h"

namespace noctavel {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

// Returns the first column of the first row, so it serves to fetch an HDNUM as well as a count. A
// query that fails or finds no row gives -1, which a count of 0 cannot be confused with.
int countRows(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  int count = -1;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    count = sqlite3_column_int(statement, 0);
  }
  // Reached on failure too: SQLite accepts a null statement and a null connection here.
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
  EXPECT_EQ(countRows(file, "SELECT count(*) FROM sqlite_schema WHERE type = 'index'"), 20);
  EXPECT_EQ(countRows(file, "SELECT count(*) FROM Deep"), 12);
  // 30 names: "Messier 1", "Messier 31", "Messier 42" and "Caldwell 20" are the
  // objects' M1, M31, M42 and C 20 again; "Brocchi's Cluster" is also
  // "Brocchi Cluster".
  EXPECT_EQ(countRows(file, "SELECT count(*) FROM DeepName"), 27);
  EXPECT_EQ(countRows(file, "SELECT count(*) FROM DeepName WHERE NAME = 'BROCCHICLUSTER'"), 1);
  EXPECT_EQ(countRows(file, "SELECT count(*) FROM DeepName WHERE NAME = 'BROCCHISCLUSTER'"), 1) << "compared form";
}

// Each place index holds every record of its table once, by rowid, with a
// box that contains the record's position, and nothing else; on the real
// catalogue too, whose positions all lie within 0..24 h and -90..90 degrees.
TEST(CatalogueBuilder, PlaceIndexesHoldEveryRecordAtItsPosition) {
  for (const fs::path& file : {testing::fixtureDatabaseFolder() / "stardata.dbf", fs::path(NOCTAVEL_TEST_DATA_DIR) / "stardata.dbf"}) {
    for (const TableDef& table : catalogueTables()) {
      if (!hasPlaceIndex(table)) continue;
      const std::string name = noctavel::quoted(table.name), place = noctavel::quoted(placeIndexName(table));
      const int rows = countRows(file, "SELECT count(*) FROM " + name);
      EXPECT_GT(rows, 0) << file << " " << table.name;
      EXPECT_EQ(countRows(file, "SELECT count(*) FROM " + place), rows) << file << " " << table.name;
      EXPECT_EQ(countRows(file, "SELECT count(*) FROM " + name + " AS t JOIN " + place +
                                    " AS p ON p.id = t.rowid WHERE p.raMin <= t.RA AND t.RA <= p.raMax"
                                    " AND p.decMin <= t.DEC AND t.DEC <= p.decMax"),
                rows)
          << file << " " << table.name;
      EXPECT_EQ(countRows(file, "SELECT count(*) FROM " + name +
                                    " WHERE NOT (RA >= 0 AND RA < 24 AND DEC >= -90 AND DEC <= 90)"),
                0)
          << file << " " << table.name;
    }
  }
}

// The designations people write for a star, in their compared form, each
// going first to the star it names exactly, then to the brightest star.
TEST(CatalogueBuilder, WritesTheDesignationsOfEveryStar) {
  const fs::path file = testing::fixtureDatabaseFolder() / "stardata.dbf";
  const auto star = [&](const char* designation) {
    // Several stars may share a designation. The row written first wins, so the order in which the
    // builder writes the records carries the priority.
    return countRows(file, std::string("SELECT HDNUM FROM StarDesignation WHERE DESIGNATION = '") + designation +
                               "' ORDER BY rowid LIMIT 1");
  };
  const std::pair<const char*, int> cases[] = {
      {"ALPORI", 39801},  {"ALPHAORIONIS", 39801}, {"ALPHAORI", 39801}, {"58ORI", 39801}, {"58ORIONIS", 39801},
      {"HD39801", 39801}, {"HR2061", 39801},       {"SAO113271", 39801}, {"ALPCMA", 48915}, {"56ORI", 39400},
  };
  for (const auto& [designation, hd] : cases) EXPECT_EQ(star(designation), hd) << designation;
  // Here -1 is the answer of countRows when no row matches.
  EXPECT_EQ(star("ORI"), -1) << "a star without letter or number has no designation of the constellation alone";
}

TEST(CatalogueBuilder, SharedDesignationsGoToTheNamedThenTheBrightestStar) {
  const std::string header = "HDNUM\tCONSTELLATION\tVISMAG\tHR\tSAO\tHIP\tFLAMSTEED\n";
  const auto table = catalogue_build::SourceTable::parse(header +
                                                             "183914\tBet2Cyg\t51\t7418\t87302\t0\t6\n"
                                                             "183912\tBet1Cyg\t31\t7417\t87301\t95947\t6\n"
                                                             "201092\t61  Cyg\t60\t8086\t\t104217\t61\n"
                                                             "201091\t61  Cyg\t52\t8085\t70919\t104214\t61\n"
                                                             "68243\tGam1Vel\t42\t3206\t219501\t39953\t\n"
                                                             "68273\tGam2Vel\t18\t3207\t219504\t39953\t\n",
                                                         "bright_stars.tsv");
  ShowconTable showcon{};
  showcon[0] = {"Cyg", "Cygni"};
  showcon[1] = {"Vel", "Velorum"};
  const auto records = catalogue_build::starDesignationRecords(table, showcon);
  const auto first = [&](const char* key) {
    for (const StarDesignationRecord& r : records) {
      if (r.DESIGNATION.trimmed() == key) return r.HDNUM;
    }
    return 0;
  };
  EXPECT_EQ(first("BETCYG"), 183912);
  EXPECT_EQ(first("BETACYGNI"), 183912);
  EXPECT_EQ(first("BET2CYG"), 183914);
  EXPECT_EQ(first("6CYG"), 183912) << "the brighter of two with one Flamsteed number";
  EXPECT_EQ(first("61CYG"), 201091);
  EXPECT_EQ(first("61CYGNI"), 201091);
  EXPECT_EQ(first("SAO70919"), 201091);
  EXPECT_EQ(first("GAMVEL"), 68273) << "the bright Gam2, though Gam1 has the lower superscript";
  EXPECT_EQ(first("GAMMAVELORUM"), 68273);
  EXPECT_EQ(first("GAM1VEL"), 68243);
  EXPECT_EQ(first("HIP95947"), 183912);
  EXPECT_EQ(first("HIP39953"), 68273) << "a Hipparcos number of two stars: the brighter";
  EXPECT_EQ(first("HIP0"), 0) << "no Hipparcos match, no number";
}

// The three-letter Greek forms of the Hipparcos-era catalogues, and names
// that only the hand-kept table gives.
TEST(CatalogueBuilder, CatalogueGreekFormsAndHandKeptNamesAreDesignations) {
  const auto table = catalogue_build::SourceTable::parse(
      "HDNUM\tCONSTELLATION\tVISMAG\tHR\tSAO\tHIP\tFLAMSTEED\n"
      "29139\tAlp Tau\t9\t1457\t94027\t21421\t87\n"
      "3712\tAlp Cas\t22\t168\t21609\t3179\t18\n"
      "33111\tThe1Tau\t38\t1411\t93955\t20885\t77\n"
      "112185\tXi  UMa\t38\t4375\t62484\t55203\t53\n",
      "bright_stars.tsv");
  const auto extra = catalogue_build::SourceTable::parse("HDNUM\tNAMES\n3712\tSchedar;Schedir\n", "extra_star_names.tsv");
  ShowconTable showcon{};
  showcon[0] = {"Tau", "Tauri"};
  showcon[1] = {"Cas", "Cassiopeiae"};
  showcon[2] = {"UMa", "Ursae Majoris"};
  const auto records = catalogue_build::starDesignationRecords(table, showcon, &extra);
  const auto first = [&](const char* key) {
    for (const StarDesignationRecord& r : records) {
      if (r.DESIGNATION.trimmed() == key) return r.HDNUM;
    }
    return 0;
  };
  EXPECT_EQ(first("ALFTAU"), 29139);
  EXPECT_EQ(first("ALFTAURI"), 29139);
  EXPECT_EQ(first("TET1TAU"), 33111);
  EXPECT_EQ(first("TETTAU"), 33111);
  EXPECT_EQ(first("KSIUMA"), 112185);
  EXPECT_EQ(first("SCHEDAR"), 3712);
  EXPECT_EQ(first("SCHEDIR"), 3712);
  const auto unknown = catalogue_build::SourceTable::parse("HDNUM\tNAMES\n1\tNobody\n", "extra_star_names.tsv");
  EXPECT_THROW(catalogue_build::starDesignationRecords(table, showcon, &unknown), catalogue_build::SourceError);
}

// The fixture sources with one line appended to one table.
class BrokenSources {
public:
  // Copies all four tables, so that the appended line is the only difference from the fixture. The
  // fixture tables must end with a line break, or the line would run into their last row.
  BrokenSources(const char* table, const std::string& line) {
    fs::create_directory(folder_.path() / "sources");
    for (const char* name : {"bright_stars.tsv", "star_names.tsv", "deep_sky.tsv", "deep_sky_names.tsv"}) {
      fs::copy_file(testing::catalogueFixtureSources() / name, sources() / name);
    }
    // The temporary stream is closed at the end of this statement, so the line is in the file
    // before a build reads it.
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
    // Records the failure without leaving the function, so the check for a leftover database still
    // runs. An exception of another type is not caught here and fails the test by itself.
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
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPEG\t0.1\t27.7\t148\t\t-\t-\tGalaxy",
       "deep_sky.tsv line 15 (NGC 2): CONST \"PEG\" is no abbreviation of constell.dat"},
      {"deep_sky.tsv", "NGC 3\t-\tGALAXY\tSer\t0.1\t27.7\t148\t\t-\t-\tGalaxy",
       "deep_sky.tsv line 15 (NGC 3): CONST \"Ser\" is no abbreviation"},
      {"bright_stars.tsv", "1\tAlp Xyz\t1.0\t1.0\t50\t0\tA0\t0\t0\t1\t1\t\t",
       "bright_stars.tsv line 9 (HD 1): CONSTELLATION \"Alp Xyz\" does not end in a suffix of showcon.dat"},
      {"bright_stars.tsv", "2\tAlp Or\t1.0\t1.0\t50\t0\tA0\t0\t0\t1\t1\t\t",
       "bright_stars.tsv line 9 (HD 2): CONSTELLATION \"Alp Or \" does not end in a suffix"},
      {"deep_sky_names.tsv", "Lost Nebula\tNGC 9999",
       "deep_sky_names.tsv line 33 (Lost Nebula): OBJECT \"NGC 9999\" is no OBJECT of the Deep table"},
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
      {"deep_sky.tsv", "NGC 2\tA name much longer than twenty-six\tGALAXY\tPeg\t0.1\t27.7\t148\t\t-\t-\tGalaxy",
       "(NGC 2): AKA \"A name much longer than twenty-six\" longer than 26 characters"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t24\t27.7\t148\t\t-\t-\tGalaxy", "(NGC 2): RA \"24\" outside its range"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t-90.5\t148\t\t-\t-\tGalaxy", "(NGC 2): DEC \"-90.5\" outside"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t2\t40000\t\t-\t-\tGalaxy", "(NGC 2): MAG \"40000\" outside"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t2\tbright\t\t-\t-\tGalaxy", "MAG \"bright\" not a whole number"},
      {"deep_sky.tsv", "NGC 2\t\xe2\x82\xac Nebula\tGALAXY\tPeg\t1\t2\t3\t\t-\t-\tGalaxy", "outside code page 437"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t2\t148\tR\t-\t-\tGalaxy", "(NGC 2): BAND \"R\" is not V, B or empty"},
      {"deep_sky.tsv", "NGC 2\t-\tGALAXY\tPeg\t1\t2", "deep_sky.tsv line 15: 6 cells"},
      {"bright_stars.tsv", "3\tAlp Ori\t1.0\t1.0\t50\t0\tA0 but with a type far too long\t0\t0\t1\t1\t\t",
       "SPECTRALTYPE \"A0 but with a type far too long\" longer than 20 characters"},
      {"bright_stars.tsv", "4\tAlp Ori\t1.0\t1.0\t50\t0\tA0\t\tx\t1\t1\t\t", "SEPCOMP \"x\" not a whole number"},
      {"deep_sky_names.tsv", " - \tM1", "deep_sky_names.tsv line 33 ( - ): NAME \" - \" makes no name"},
      {"deep_sky_names.tsv", "The-Name-Of-Far-More-Than-Forty-Letters-Without-Blanks\tM1", "makes no name of 1 to 40"},
  };
  for (const Case& c : cases) expectRefused(c.table, c.line, c.message);
}

TEST(CatalogueBuilder, SourceCellsKeepTheirBlanks) {
  // The blanks must survive parsing because other cells rely on them, such as "61  Cyg" with its
  // two inner blanks.
  const auto table = catalogue_build::SourceTable::parse("# note\nA\tB\n  x\t y \n", "t.tsv");
  ASSERT_EQ(table.rows().size(), 1u);
  EXPECT_EQ(table.rows()[0].cells[table.column("A")], "  x");
  EXPECT_EQ(table.rows()[0].cells[table.column("B")], " y ");
  EXPECT_EQ(table.where(table.rows()[0]), "t.tsv line 3");
}

}  // namespace
}  // namespace noctavel
