// tools/extract on the deep-sky sources: the columns made from the packages'
// type codes, morphologies and sizes, the objects and names chosen, and the
// constellation of a position.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "constellation_bounds.h"
#include "deep_sky_fields.h"
#include "deep_sky_table.h"
#include "text_cleanup.h"

namespace noctavel::extract {
namespace {

// Feeds small hand-made inputs to the deep-sky helpers and compares the results with literal
// values. The first tests call the field and text functions one at a time. The selection test then
// builds a whole DeepSkySources in memory with entry() and openNgc(), adds the artificial sky of
// twoCaps(), and checks the order, names and fields of the rows selectDeepSky returns. Name lists
// are parsed from string literals, and region lookups use hand-drawn polygons.
TEST(DeepSkyFields, TypesOfTheProgramAndTypesOfTheirOwn) {
  // The code alone does not settle the type: sfr becomes a cluster with the morphology I3rn but a
  // nebula with EN+OCL, and oc becomes a star cloud with *Cloud.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"s", "SA(s)b", "GALAXY"},           {"e", "E3", "GALAXY"},           {"oc", "II2m", "OPEN CLUSTER"},
      {"oc", "*Cloud", "STAR CLOUD"},      {"gc", "V", "GLOBULAR CLUSTER"}, {"pn", "", "PLANETARY NEBULA"},
      {"rn", "I, M", "BRIGHT NEBULA"},     {"en", "", "BRIGHT NEBULA"},     {"sfr", "I3rn", "OPEN CLUSTER"},
      {"sfr", "EN+OCL", "BRIGHT NEBULA"},  {"dn", "", "DARK NEBULA"},       {"snr", "S", "SUPERNOVA REMNANT"},
      {"gg", "III", "GALAXY CLUSTER"},     {"pos", "", "DOUBLE STAR"},
  };
  for (const auto& [code, morph, type] : cases) EXPECT_EQ(objectType(code, morph), type) << code << " " << morph;
}

TEST(DeepSkyFields, SizeWithUnitsInElevenCharacters) {
  // Input is in arcminutes and each axis picks its own unit: 0.17 is under one arcminute, so 0.17
  // * 60 = 10.2 gives 10", while 2.5 beside 0.52 stays in minutes. The 189.1 loses its decimal;
  // 189.1'x61.7' would need twelve characters. A missing half, text or a zero size gives a dash.
  const std::pair<const char*, const char*> cases[] = {
      {"189.1x61.7", "189'x61.7'"}, {"330", "330'"},           {"0.2x0.17", "12\"x10\""},
      {"2.5x0.52", "2.5'x31\""},    {"7.86834341049485", "7.9'"}, {"10.0x5", "10'x5'"},
      {"99.95x99.95", "100'x100'"}, {"", "-"},                   {"12x", "-"},
      {"abc", "-"},                 {"0x0", "-"},
  };
  for (const auto& [dimensions, size] : cases) EXPECT_EQ(sizeText(dimensions), size) << dimensions;
}

TEST(DeepSkyFields, ClassFromTheMorphologyWithoutDashes) {
  // A numeric morphology is turned into a letter class, -4.9 to E and 3.1 to Sb. Text is cut at a
  // semicolon or before a trailing word, loses its blanks and has dashes turned into slashes,
  // which leaves a lone dash free to mean no class. The LDN row shows its opacity; the B row has
  // one too and still gives a dash.
  const std::tuple<const char*, const char*, const char*, double, const char*> cases[] = {
      {"s", "SA(s)b", "NGC", 0, "SA(s)b"},          {"s0", "S0-a", "NGC", 0, "S0/a"},
      {"g", "-4.9", "NGC", 0, "E"},                 {"g", "3.1", "IC", 0, "Sb"},
      {"rn", "I-II, F, B", "VdBH", 0, "I/II,F,B"},  {"bn", "EN+RN; 3, 2, 3", "NGC", 0, "EN+RN"},
      {"dn", "", "LDN", 3, "Opacity 3"},            {"dn", "", "B", 2, "-"},
      {"oc", "", "Cr", 0, "-"},                     {"s", "SA(s)bc pec", "NGC", 0, "SA(s)bc"},
  };
  for (const auto& [code, morph, catalogue, opacity, text] : cases) {
    EXPECT_EQ(classText(code, morph, catalogue, opacity), text) << morph;
  }
}

TEST(DeepSkyFields, KindInWordsFollowsTheMorphologyOfGalaxies) {
  // The package code is the same in these three cases, so a readable morphology overrides it and a
  // blank one falls back to it.
  EXPECT_EQ(kindInWords("i", "SB0"), "lenticular galaxy");
  EXPECT_EQ(kindInWords("i", "Sb"), "spiral galaxy");
  EXPECT_EQ(kindInWords("i", ""), "irregular galaxy");
  EXPECT_EQ(kindInWords("g", "-4.9"), "elliptical galaxy");
  EXPECT_EQ(kindInWords("bn", "EN+RN; 3, 2, 3"), "emission and reflection nebula");
  EXPECT_EQ(kindInWords("oc", "I3rn"), "open cluster with nebulosity");
}

TEST(DeepSkyFields, DarkNebulaeAndUnknownMagnitudesAre32767) {
  EXPECT_EQ(magnitudeTenths("dn", 3.0), 32767);
  EXPECT_EQ(magnitudeTenths("s", std::nullopt), 32767);
  EXPECT_EQ(magnitudeTenths("s", 3.44), 34);
  // Halves round away from zero on both sides: 0.45 * 10 = 4.5 gives 5, and -4.5 gives -5.
  // Rounding to even would give 4 and -4.
  EXPECT_EQ(magnitudeTenths("oc", 0.45), 5);
  EXPECT_EQ(magnitudeTenths("gc", -0.45), -5);
}

TEST(TextCleanup, NamesFitTheSingleByteColumns) {
  EXPECT_EQ(tidyName("Ptolemy\u00B4s  Cluster "), "Ptolemy's Cluster");
  EXPECT_EQ(tidyName("\u03C7 Persei"), "Chi Persei");
  EXPECT_EQ(tidyName("\u200E\u200EName\u200E"), "Name");
  // The 26th character falls inside Andromeda, so the cut moves back to the last whole word,
  // leaving 19 characters. A single word has no blank to go back to and is cut hard, as the next
  // case shows.
  EXPECT_EQ(cutToWidth("Great Star Cloud in Andromeda Galaxy", 26), "Great Star Cloud in");
  EXPECT_EQ(cutToWidth("Citalá", 5), "Cital");
  EXPECT_EQ(cutToWidth("Short", 26), "Short");
  EXPECT_EQ(dashesReplaced("Pac-Man Nebula", ' '), "Pac Man Nebula");
}

DeepSkyEntry entry(const char* id, const char* desig, const char* type, double ra, double dec) {
  DeepSkyEntry e;
  e.id = id;
  e.desig = desig;
  e.type = type;
  e.magnitude = 5.0;
  e.position = {ra, dec};
  return e;
}

// Two caps: "Nth" north of +20 degrees, "Sth" south of -20 degrees.
ConstellationBounds twoCaps() {
  std::vector<ConstellationBounds::Vertex> north;
  std::vector<ConstellationBounds::Vertex> south;
  for (int ra = 0; ra < 360; ra += 30) {
    north.push_back({static_cast<double>(ra), 20.0});
    south.push_back({static_cast<double>(ra), -20.0});
  }
  // The band between the caps belongs to no region, so positions used with these bounds must lie
  // beyond 20 degrees north or south.
  return ConstellationBounds({{"Nth", north, false}, {"Sth", south, false}});
}

OpenNgcEntry openNgc(const char* identifier, OpenNgcType type, double ra, double dec,
                     std::vector<std::string> commonNames, std::optional<int> messier = std::nullopt) {
  OpenNgcEntry e;
  e.identifier = identifier;
  e.type = type;
  e.position = {ra, dec};
  e.vMagnitude = 4.0;
  e.bMagnitude = 4.5;
  e.majorAxis = 90.0;
  e.minorAxis = 60.0;
  e.commonNames = std::move(commonNames);
  e.messier = messier;
  return e;
}

TEST(DeepSkySelection, OpenNgcObjectsWithEveryNameAndTheOtherCataloguesBeside) {
  DeepSkySources sources;
  sources.openNgc = {
      openNgc("NGC1976", OpenNgcType::GaseousNebula, 5.59, -30.0, {"Great Orion Nebula", "Orion Nebula"}, 42),
      openNgc("NGC5866", OpenNgcType::Galaxy, 15.1, 55.8, {}),
      openNgc("NGC0281", OpenNgcType::GaseousNebula, 0.88, 56.6, {"Pacman Nebula"}),
      openNgc("IC0011", OpenNgcType::Duplicate, 0.88, 56.6, {}),   // NGC 281 again
      openNgc("NGC0009", OpenNgcType::Unknown, 0.15, 23.0, {}),    // no object there
      openNgc("NGC6994", OpenNgcType::Unknown, 20.98, -32.6, {}, 73),
      openNgc("NGC1952", OpenNgcType::SupernovaRemnant, 5.58, 22.0, {}, 1),
  };
  sources.openNgc[1].identifiers = {"2MASX J15062956+5545479", "PGC 053933"};
  sources.openNgc[2].vMagnitude.reset();
  sources.openNgc[3].alsoNgcIc = {"NGC 281"};
  sources.addendum = {
      openNgc("ESO056-115", OpenNgcType::Galaxy, 5.39, -69.76, {"Large Magellanic Cloud"}),
      openNgc("C009", OpenNgcType::GaseousNebula, 5.46, -24.0, {"Cave Nebula"}),  // the Caldwell list's C 9
      openNgc("M102", OpenNgcType::Duplicate, 14.05, 54.35, {}, 101),            // M102 is NGC 5866 here
  };
  sources.objects = {entry("NGC 1976", "M 42", "bn", 5.59, -30.0), entry("LDN 134", "LDN 134", "oc", 15.9, -24.6),
                     entry("Sh2 276", "Sh2 276", "bn", 5.46, -24.0), entry("PGC 1", "PGC 1", "s", 1.0, 30.0),
                     entry("M 8", "M 8", "bn", 18.06, -24.4), entry("Cr 1", "NGC 9", "oc", 0.15, 23.0)};
  sources.objects[0].morph = "EN+RN";
  sources.commonNames = {{"Sh2 276", "Barnard's Loop"}, {"NGC 1952", "Crab Nebula"}};
  sources.caldwell = {{"IC 11", {"C 99", "Caldwell 99"}, {}, "caldwell.tsv line 1"},
                      {"Sh2 276", {"C 9", "Caldwell 9"}, {"Loop"}, "caldwell.tsv line 2"}};
  sources.moreNames = {{"M42", {}, {"Fish Mouth"}, "extra_names.tsv line 1"}};

  const auto objects = selectDeepSky(sources, twoCaps());
  std::vector<std::string> designations;
  for (const auto& o : objects) designations.push_back(o.object);
  // OpenNGC's entries of unknown type go, but M73; so do PGC galaxies and
  // d3-celestial's own Messier entries.
  EXPECT_EQ(designations, (std::vector<std::string>{"M1", "M42", "M73", "M102", "NGC 281", "Cr 1", "LDN 134", "Sh2 276",
                                                    "ESO 56-115"}));
  const auto& m42 = objects[1];
  EXPECT_EQ(m42.aka, "Great Orion Nebula");
  EXPECT_EQ(m42.type, "BRIGHT NEBULA");
  EXPECT_EQ(m42.classification, "EN+RN");
  EXPECT_EQ(m42.magnitude, 40);
  EXPECT_EQ(m42.band, "V");
  EXPECT_EQ(m42.size, "90'x60'");
  EXPECT_EQ(m42.constellation, "Sth");
  EXPECT_EQ(m42.description, "Emission and reflection nebula; also Orion Nebula");
  EXPECT_EQ(m42.names, (std::vector<std::string>{"M42", "NGC 1976", "Messier 42", "Great Orion Nebula", "Orion Nebula",
                                                 "Fish Mouth"}));
  EXPECT_EQ(objects[0].aka, "Crab Nebula") << "a common name OpenNGC lacks";
  EXPECT_EQ(objects[2].type, "ASTERISM");
  EXPECT_EQ(objects[3].aka, "NGC 5866") << "a Messier object without a common name shows its NGC number";
  EXPECT_EQ(objects[3].names, (std::vector<std::string>{"M102", "NGC 5866", "Messier 102", "PGC 53933"}));
  EXPECT_EQ(objects[4].names, (std::vector<std::string>{"NGC 281", "IC 11", "Pacman Nebula", "C 99", "Caldwell 99"}));
  EXPECT_EQ(objects[4].magnitude, 45) << "B where OpenNGC gives no V";
  EXPECT_EQ(objects[4].band, "B");
  EXPECT_EQ(objects[5].names, (std::vector<std::string>{"Cr 1"})) << "an NGC name belongs to the OpenNGC object";
  const auto& lynds = objects[6];
  EXPECT_EQ(lynds.type, "DARK NEBULA") << "a Lynds cloud the package calls a cluster";
  EXPECT_EQ(lynds.magnitude, 32767);
  EXPECT_EQ(lynds.classification, "Opacity 5");
  EXPECT_EQ(objects[7].aka, "Barnard's Loop");
  EXPECT_EQ(objects[7].names,
            (std::vector<std::string>{"Sh2 276", "Barnard's Loop", "C 9", "Caldwell 9", "Loop", "Cave Nebula"}))
      << "an addendum entry already in the table gives it its names";
  EXPECT_EQ(objects[7].band, "") << "d3-celestial does not say";
  const auto& lmc = objects[8];
  EXPECT_EQ(lmc.aka, "Large Magellanic Cloud");
  EXPECT_EQ(lmc.constellation, "Sth");

  sources.caldwell = {{"NGC 188", {"C 1", "Caldwell 1"}, {}, "caldwell.tsv line 1"}};
  EXPECT_THROW(selectDeepSky(sources, twoCaps()), std::runtime_error) << "a Caldwell number without its object";
}

TEST(DeepSkySelection, NameListsAndOpenNgcDesignations) {
  const auto caldwell =
      parseNameList("# comment\nCALDWELL\tOBJECT\tNAMES\n14\tNGC 869\t\n9\tC 9\tCave Nebula;Sh2 155\n", "c.tsv");
  ASSERT_EQ(caldwell.size(), 2u);
  EXPECT_EQ(caldwell[0].object, "NGC 869");
  EXPECT_EQ(caldwell[0].designations, (std::vector<std::string>{"C 14", "Caldwell 14"}));
  EXPECT_TRUE(caldwell[0].names.empty());
  EXPECT_EQ(caldwell[1].names, (std::vector<std::string>{"Cave Nebula", "Sh2 155"}));
  EXPECT_EQ(caldwell[1].where, "c.tsv line 4");
  const auto extra = parseNameList("OBJECT\tNAMES\nM44\tBeehive Cluster\n", "e.tsv");
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_TRUE(extra[0].designations.empty());
  EXPECT_EQ(extra[0].names, (std::vector<std::string>{"Beehive Cluster"}));
  EXPECT_THROW(parseNameList("CALDWELL\tOBJECT\tNAMES\nx\tNGC 1\t\n", "c.tsv"), std::runtime_error);
  EXPECT_THROW(parseNameList("CALDWELL\tOBJECT\tNAMES\n1\tNGC 1\n", "c.tsv"), std::runtime_error);
  EXPECT_THROW(parseNameList("OBJECT\n1\n", "e.tsv"), std::runtime_error);

  EXPECT_EQ(designationOfIdentifier("NGC0869"), "NGC 869");
  EXPECT_EQ(designationOfIdentifier("IC0434"), "IC 434");
  EXPECT_EQ(designationOfIdentifier("NGC6351 NED01"), "NGC 6351 NED01");
  EXPECT_EQ(designationOfIdentifier("M040"), "M 40");
  EXPECT_EQ(designationOfIdentifier("ESO056-115"), "ESO 56-115");
  EXPECT_EQ(designationOfIdentifier("Cl399"), "Cr 399");
  EXPECT_EQ(designationOfIdentifier("HCG092"), "HCG 92");
  EXPECT_EQ(messierNumber("M 102"), 102);
  EXPECT_EQ(messierNumber("MCG 1"), std::nullopt);
  EXPECT_EQ(galaxyDesignation("UGCA 099"), "UGCA 99");
  EXPECT_EQ(galaxyDesignation("PGC 002557"), "PGC 2557");
  EXPECT_EQ(galaxyDesignation("MCG +07-02-016"), std::nullopt);
}

TEST(OpenNgcFile, RowsWithTheirMagnitudesNamesAndQuotedFields) {
  const std::string text =
      "Name;Type;RA;Dec;MajAx;MinAx;B-Mag;V-Mag;M;NGC;IC;Identifiers;Common names;OpenNGC notes\n"
      "NGC0104;GCl;00:24:05.36;-72:04:53.2;31.80;;5.78;4.09;;;;C 106,MWSC 0038;47 Tuc Cluster;\n"
      "IC0011;Dup;00:52:59.35;+56:37:18.8;;;;;;0281;;;;\n"
      "IC0067;NonEx;01:00:17.66;-06:54:38.7;;;;;;;;;;\"Nominal position; does not exist.\"\n";
  const std::vector<OpenNgcEntry> entries = parseOpenNgc(text, "NGC.csv");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].type, OpenNgcType::GlobularCluster);
  EXPECT_NEAR(entries[0].position.raHours, 0.4014889, 1e-7);
  EXPECT_NEAR(entries[0].position.decDegrees, -72.0814444, 1e-7);
  EXPECT_EQ(entries[0].vMagnitude, 4.09);
  EXPECT_EQ(entries[0].bMagnitude, 5.78);
  EXPECT_EQ(entries[0].minorAxis, std::nullopt);
  EXPECT_EQ(entries[0].identifiers, (std::vector<std::string>{"C 106", "MWSC 0038"}));
  EXPECT_EQ(entries[0].commonNames, (std::vector<std::string>{"47 Tuc Cluster"}));
  EXPECT_EQ(entries[1].type, OpenNgcType::Duplicate);
  EXPECT_EQ(entries[1].alsoNgcIc, (std::vector<std::string>{"NGC 281"}));
  EXPECT_EQ(entries[2].type, OpenNgcType::Unknown);
  EXPECT_THROW(parseOpenNgc("Name;Type\nNGC0001;G\n", "NGC.csv"), std::runtime_error) << "columns missing";
  EXPECT_THROW(parseOpenNgc(text + "NGC0001;G;00:07:15.84\n", "NGC.csv"), std::runtime_error) << "a short row";
}

TEST(ConstellationBounds, FindsTheRegionHoldingAPosition) {
  // Regions given in B1875 coordinates; the tested positions are J2000, so
  // they stay well away from the edges.
  const std::vector<ConstellationBounds::Vertex> square{{10, 10}, {40, 10}, {40, 40}, {10, 40}};
  // The edge from 350 to 20 degrees is the short step of 30 degrees over zero, not 330 degrees
  // back.
  const std::vector<ConstellationBounds::Vertex> acrossZero{{350, -10}, {20, -10}, {20, 5}, {350, 5}};
  std::vector<ConstellationBounds::Vertex> northCap;
  for (int ra = 0; ra < 360; ra += 45) northCap.push_back({static_cast<double>(ra), 80.0});
  std::vector<ConstellationBounds::Vertex> southCap;
  // Runs the opposite way to the north cap: 0, 315, 270 and so on down to 45, the remainder
  // turning 360 into 0.
  for (int ra = 360; ra > 0; ra -= 45) southCap.push_back({static_cast<double>(ra % 360), -80.0});
  const ConstellationBounds bounds({{"Sqr", square, false}, {"Zro", acrossZero, false}, {"Nrt", northCap, false},
                                    {"Sth", southCap, false}});
  EXPECT_EQ(bounds.constellationAt(25.0 / 15, 25.0), "Sqr");
  EXPECT_EQ(bounds.constellationAt(359.0 / 15, -2.0), "Zro");
  EXPECT_EQ(bounds.constellationAt(5.0 / 15, -2.0), "Zro");
  EXPECT_EQ(bounds.constellationAt(3.0, 89.5), "Nrt");
  EXPECT_EQ(bounds.constellationAt(15.0, 85.0), "Nrt");
  EXPECT_EQ(bounds.constellationAt(7.0, -88.0), "Sth");
  // 12 h is 180 degrees, outside every polygon here: the result is empty, not the nearest region.
  EXPECT_EQ(bounds.constellationAt(12.0, 0.0), std::nullopt);
}

}  // namespace
}  // namespace noctavel::extract
