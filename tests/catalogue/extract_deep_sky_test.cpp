// tools/extract on the deep-sky sources: the columns made from the package's
// type codes, morphologies and sizes, the choice of names, and the
// constellation of a position.

#include <gtest/gtest.h>

#include <string>

#include "constellation_bounds.h"
#include "deep_sky_fields.h"
#include "deep_sky_table.h"
#include "text_cleanup.h"

namespace noctavel::extract {
namespace {

TEST(DeepSkyFields, TypesOfTheProgramAndTypesOfTheirOwn) {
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
  const std::pair<const char*, const char*> cases[] = {
      {"189.1x61.7", "189'x61.7'"}, {"330", "330'"},           {"0.2x0.17", "12\"x10\""},
      {"2.5x0.52", "2.5'x31\""},    {"7.86834341049485", "7.9'"}, {"10.0x5", "10'x5'"},
      {"99.95x99.95", "100'x100'"}, {"", "-"},                   {"12x", "-"},
      {"abc", "-"},                 {"0x0", "-"},
  };
  for (const auto& [dimensions, size] : cases) EXPECT_EQ(sizeText(dimensions), size) << dimensions;
}

TEST(DeepSkyFields, ClassFromTheMorphologyWithoutDashes) {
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
  EXPECT_EQ(magnitudeTenths("oc", 0.45), 5);
  EXPECT_EQ(magnitudeTenths("gc", -0.45), -5);
}

TEST(TextCleanup, NamesFitTheSingleByteColumns) {
  EXPECT_EQ(tidyName("Ptolemy\u00B4s  Cluster "), "Ptolemy's Cluster");
  EXPECT_EQ(tidyName("\u03C7 Persei"), "Chi Persei");
  EXPECT_EQ(tidyName("\u200E\u200EName\u200E"), "Name");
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
  return ConstellationBounds({{"Nth", north, false}, {"Sth", south, false}});
}

TEST(DeepSkySelection, MessierObjectsTakeTheirNumberAndKeepTheOtherName) {
  DeepSkySources sources;
  sources.objects = {entry("NGC 224", "M 31", "s", 0.71, 41.3), entry("M 8", "M 8", "bn", 18.06, -24.4),
                     entry("NGC 6523", "M 8", "oc", 18.06, -24.4), entry("NGC 7000", "NGC 7000", "bn", 20.98, 44.3),
                     entry("NGC 292", "SMC", "i", 0.88, -72.8), entry("PGC 1", "PGC 1", "s", 1.0, 1.0),
                     entry("SNR G 1", "SNR G 1", "snr", 2.0, 255.0)};
  sources.commonNames = {{"NGC 224", "Andromeda Galaxy"}, {"NGC 7000", "North America Nebula"}};
  MessierEntry m31;
  m31.number = 31;
  m31.desig = "NGC 224";
  MessierEntry m8;
  m8.number = 8;
  m8.desig = "NGC 6523";
  m8.commonName = "Lagoon Nebula";
  sources.messier = {m31, m8};

  const auto objects = selectDeepSky(sources, twoCaps());
  ASSERT_EQ(objects.size(), 4u);  // NGC 6523 is M8 again, PGC is left out, so is the impossible position
  EXPECT_EQ(objects[0].object, "M8");
  EXPECT_EQ(objects[0].aka, "NGC 6523");
  EXPECT_EQ(objects[0].description, "Lagoon Nebula; bright nebula");
  EXPECT_EQ(objects[1].object, "M31");
  EXPECT_EQ(objects[1].aka, "NGC 224");
  EXPECT_EQ(objects[1].description, "Andromeda Galaxy; spiral galaxy");
  EXPECT_EQ(objects[2].object, "NGC 292");
  EXPECT_EQ(objects[2].aka, "SMC");
  EXPECT_EQ(objects[3].object, "NGC 7000");
  EXPECT_EQ(objects[3].aka, "North America Nebula");
  EXPECT_EQ(objects[3].constellation, "Nth");
  EXPECT_EQ(objects[0].constellation, "Sth");
}

TEST(ConstellationBounds, FindsTheRegionHoldingAPosition) {
  // Regions given in B1875 coordinates; the tested positions are J2000, so
  // they stay well away from the edges.
  const std::vector<ConstellationBounds::Vertex> square{{10, 10}, {40, 10}, {40, 40}, {10, 40}};
  const std::vector<ConstellationBounds::Vertex> acrossZero{{350, -10}, {20, -10}, {20, 5}, {350, 5}};
  std::vector<ConstellationBounds::Vertex> northCap;
  for (int ra = 0; ra < 360; ra += 45) northCap.push_back({static_cast<double>(ra), 80.0});
  std::vector<ConstellationBounds::Vertex> southCap;
  for (int ra = 360; ra > 0; ra -= 45) southCap.push_back({static_cast<double>(ra % 360), -80.0});
  const ConstellationBounds bounds({{"Sqr", square, false}, {"Zro", acrossZero, false}, {"Nrt", northCap, false},
                                    {"Sth", southCap, false}});
  EXPECT_EQ(bounds.constellationAt(25.0 / 15, 25.0), "Sqr");
  EXPECT_EQ(bounds.constellationAt(359.0 / 15, -2.0), "Zro");
  EXPECT_EQ(bounds.constellationAt(5.0 / 15, -2.0), "Zro");
  EXPECT_EQ(bounds.constellationAt(3.0, 89.5), "Nrt");
  EXPECT_EQ(bounds.constellationAt(15.0, 85.0), "Nrt");
  EXPECT_EQ(bounds.constellationAt(7.0, -88.0), "Sth");
  EXPECT_EQ(bounds.constellationAt(12.0, 0.0), std::nullopt);
}

}  // namespace
}  // namespace noctavel::extract
