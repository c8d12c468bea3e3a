// tools/extract on the star sources: the decoding of the stellarium star
// catalogues, the cross-identifications, designations and spectral classes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hipparcos_extras.h"
#include "star_designation.h"
#include "star_tables.h"
#include "stellarium_tables.h"

namespace noctavel::extract {
namespace {

void put32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

struct SyntheticStar {
  std::uint32_t hip;
  unsigned magnitudeByte;
  std::uint16_t spectralIndex;
  std::int32_t parallax;
};

// A level-0 catalogue (20 zones) holding `stars` in its first zone.
std::string syntheticCatalogue(const std::vector<SyntheticStar>& stars) {
  std::string bytes;
  for (std::int32_t field : {int32_t(0x835f040a), 0, 0, 8, 0, -2000, 12800, 256}) put32(bytes, static_cast<std::uint32_t>(field));
  put32(bytes, static_cast<std::uint32_t>(stars.size()));
  for (int zone = 1; zone < 20; ++zone) put32(bytes, 0);
  for (const SyntheticStar& star : stars) {
    put32(bytes, star.hip | (3u << 24));           // high byte: component flags, not part of the number
    put32(bytes, 0);
    put32(bytes, 0);
    bytes += static_cast<char>(16);                 // B-V
    bytes += static_cast<char>(star.magnitudeByte);
    bytes += static_cast<char>(star.spectralIndex & 0xff);
    bytes += static_cast<char>(star.spectralIndex >> 8);
    put32(bytes, 0);
    put32(bytes, 0);
    put32(bytes, static_cast<std::uint32_t>(star.parallax));
  }
  return bytes;
}

const std::vector<std::string> kSpectra{"", "M1-M2Ia-Iab", "A1V+DA"};

TEST(HipparcosCatalogue, DecodesMagnitudeSpectralTypeAndParallax) {
  std::map<std::int32_t, HipparcosExtra> byHip;
  decodeHipparcosCatalogue(syntheticCatalogue({{32349, 11, 2, 37921}, {27989, 49, 1, 655}, {0, 100, 0, 0}}), kSpectra,
                           byHip);
  ASSERT_EQ(byHip.size(), 2u);  // the Tycho star without a HIP number is left out
  EXPECT_DOUBLE_EQ(byHip[32349].magnitude, -1.45);
  EXPECT_EQ(byHip[32349].spectralType, "A1V+DA");
  EXPECT_DOUBLE_EQ(byHip[32349].parallaxMas, 379.21);
  EXPECT_DOUBLE_EQ(byHip[27989].magnitude, 0.45);
  EXPECT_EQ(byHip[27989].spectralType, "M1-M2Ia-Iab");
}

TEST(HipparcosCatalogue, RefusesInconsistentFiles) {
  std::map<std::int32_t, HipparcosExtra> byHip;
  const std::string good = syntheticCatalogue({{32349, 11, 2, 37921}});
  EXPECT_THROW(decodeHipparcosCatalogue(good.substr(0, 20), kSpectra, byHip), std::runtime_error);
  EXPECT_THROW(decodeHipparcosCatalogue(good.substr(0, good.size() - 1), kSpectra, byHip), std::runtime_error);
  EXPECT_THROW(decodeHipparcosCatalogue(syntheticCatalogue({{1, 11, 7, 0}}), kSpectra, byHip), std::runtime_error);
}

TEST(HipparcosCatalogue, RealFilesGiveTheKnownValuesOfWellKnownStars) {
  const char* cache = std::getenv("NOCTAVEL_SOURCE_CACHE");
  const char* home = std::getenv("HOME");
  const std::filesystem::path folder =
      std::filesystem::path(cache ? cache : (home ? std::string(home) + "/.cache/noctavel-sources" : "")) /
      "stellarium-data/usr/share/stellarium/stars/default";
  if (!std::filesystem::exists(folder / "stars_0_0v0_8.cat")) GTEST_SKIP() << "no fetched sources in " << folder;
  const auto byHip = readHipparcosExtras(folder);
  EXPECT_DOUBLE_EQ(byHip.at(32349).magnitude, -1.45);
  EXPECT_EQ(byHip.at(32349).spectralType, "A1V+DA");
  EXPECT_DOUBLE_EQ(byHip.at(32349).parallaxMas, 379.21);
  EXPECT_EQ(byHip.at(27989).spectralType, "M1-M2Ia-Iab");
  EXPECT_EQ(byHip.at(71683).spectralType, "G2V");  // Alpha Centauri A
}

TEST(CrossIds, KeepsEveryComponentInFileOrder) {
  const auto byHip = parseCrossIds("# HIP\t\tSAO\tHD\tHR\n3885\tA\t74296\t4758\t231\n3885\tB\t74295\t4757\t230\n7\t\t108952\t\t\n");
  ASSERT_EQ(byHip.at(3885).size(), 2u);
  EXPECT_EQ(byHip.at(3885)[0].component, "A");
  EXPECT_EQ(byHip.at(3885)[0].hr, 231);
  EXPECT_EQ(byHip.at(7)[0].sao, 108952);
  EXPECT_FALSE(byHip.at(7)[0].hd.has_value());
  EXPECT_THROW(parseCrossIds("12\tA\tx\t\t\n"), std::runtime_error);
  EXPECT_THROW(parseCrossIds("12\tA\n"), std::runtime_error);
}

TEST(DoubleStars, SeparationByHipNumber) {
  const auto separations = parseDoubleStarSeparations("# HIP, WDS\n32349\t06451-1643\t2011\t61\t125.7\n");
  EXPECT_DOUBLE_EQ(separations.at(32349), 125.7);
}

TEST(StarDesignation, SevenCharactersEndingInTheConstellation) {
  struct Case {
    const char* bayer;
    const char* flamsteed;
    const char* constellation;
    const char* expected;
  };
  const Case cases[] = {
      {"α", "58", "Ori", "Alp Ori"}, {"α1", "", "Cen", "Alp1Cen"}, {"μ", "", "Cep", "Mu  Cep"},
      {"π2", "", "Ori", "Pi 2Ori"},  {"", "58", "Ori", "58  Ori"}, {"", "111", "Tau", "111 Tau"},
      {"c", "32", "Psc", "32  Psc"}, {"b1", "", "Pup", "b  1Pup"}, {"A", "", "Car", "A   Car"},
      {"", "", "And", "    And"},    {"undefined3", "", "Vel", "    Vel"}, {"ω", "", "Cen", "Ome Cen"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(starDesignation(c.bayer, c.flamsteed, c.constellation), c.expected) << c.bayer << c.flamsteed;
  }
}

TEST(SpectralClass, LetterAndSubclassDigit) {
  const std::pair<const char*, const char*> cases[] = {
      {"A1V+DA", "A1"}, {"M1-M2Ia-Iab", "M1"}, {"kA2hA5mA7V", "A2"}, {"(G)w", "G"},
      {"sdB5", "B5"},   {"", ""},               {"gG8III", "G8"},    {"WC8+O9I", "W"},
  };
  for (const auto& [type, code] : cases) EXPECT_EQ(spectralClassOf(type), code) << type;
}

}  // namespace
}  // namespace noctavel::extract
