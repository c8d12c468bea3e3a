// tools/extract on the star sources: the decoding of the stellarium star
// catalogues, the cross-identifications, the Bright Star Catalogue's lines,
// designations, parallaxes and spectral classes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hipparcos_extras.h"
#include "bright_star_catalogue.h"
#include "star_tables.h"
#include "stellarium_tables.h"

namespace noctavel::extract {
namespace {

// Assembles stellarium star catalogues byte by byte, lowest byte first, and hands them to the
// decoder as strings, so the layout written by syntheticCatalogue is the one
// decodeHipparcosCatalogue has to read. The decoded stars collect in a map keyed by HIP number.
// One test repeats the check on fetched files and is skipped without them. The remaining tests
// parse text literals of the cross-identification, parallax-error and fixed-column formats, and
// check the designations, parallaxes and spectral classes made from such fields.
void put32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

struct SyntheticStar {
  std::uint32_t hip;
  // Raw step count: the header written below starts at -2000 thousandths and spreads 12800 over
  // 256 steps, 50 each, so byte 11 means -2000 + 11 * 50 = -1450, magnitude -1.45.
  unsigned magnitudeByte;
  std::uint16_t spectralIndex;
  // Stored in hundredths of a milli-arcsecond: 37921 is 379.21.
  std::int32_t parallax;
};

// A level-0 catalogue (20 zones) holding `stars` in its first zone.
std::string syntheticCatalogue(const std::vector<SyntheticStar>& stars) {
  std::string bytes;
  for (std::int32_t field : {int32_t(0x835f040a), 0, 0, 8, 0, -2000, 12800, 256}) put32(bytes, static_cast<std::uint32_t>(field));
  // The table of 20 counts follows the 32-byte header, and the records come straight after it;
  // their number must agree with these counts.
  put32(bytes, static_cast<std::uint32_t>(stars.size()));
  for (int zone = 1; zone < 20; ++zone) put32(bytes, 0);
  for (const SyntheticStar& star : stars) {
    // Read without masking, HIP 32349 would come out as 50363997.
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

// Looked up by a star's spectralIndex; entry 0 is the blank type.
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
  // The cuts fall in different parts: 20 bytes end inside the header, and one byte less than the
  // whole leaves the last record short. The third file is complete, but its spectral index 7
  // points past the three entries of kSpectra.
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
  // The same numbers as in the synthetic test, which ties the hand-built layout to a real file.
  EXPECT_DOUBLE_EQ(byHip.at(32349).magnitude, -1.45);
  EXPECT_EQ(byHip.at(32349).spectralType, "A1V+DA");
  EXPECT_DOUBLE_EQ(byHip.at(32349).parallaxMas, 379.21);
  EXPECT_EQ(byHip.at(27989).spectralType, "M1-M2Ia-Iab");
  EXPECT_EQ(byHip.at(71683).spectralType, "G2V");  // Alpha Centauri A
}

TEST(CrossIds, KeepsEveryComponentInFileOrder) {
  // The fields are HIP, component, SAO, HD and HR, so adjacent tabs mean a blank field and not a
  // wider gap. A blank number is absent rather than 0, as the HD of HIP 7 shows.
  const auto byHip = parseCrossIds("# HIP\t\tSAO\tHD\tHR\n3885\tA\t74296\t4758\t231\n3885\tB\t74295\t4757\t230\n7\t\t108952\t\t\n");
  ASSERT_EQ(byHip.at(3885).size(), 2u);
  EXPECT_EQ(byHip.at(3885)[0].component, "A");
  EXPECT_EQ(byHip.at(3885)[0].hr, 231);
  EXPECT_EQ(byHip.at(7)[0].sao, 108952);
  EXPECT_FALSE(byHip.at(7)[0].hd.has_value());
  EXPECT_THROW(parseCrossIds("12\tA\tx\t\t\n"), std::runtime_error);
  EXPECT_THROW(parseCrossIds("12\tA\n"), std::runtime_error);
}

TEST(ParallaxErrors, ErrorByHipNumber) {
  const auto errors = parseParallaxErrors("# HIP PlxErr\n27989\t0.83\n32349\t1.58\n");
  EXPECT_DOUBLE_EQ(errors.at(27989), 0.83);
  EXPECT_DOUBLE_EQ(errors.at(32349), 1.58);
  EXPECT_THROW(parseParallaxErrors("27989\tlarge\n"), std::runtime_error);
}

// Lines of bsc5.dat as the catalogue writes them: 3 (Flamsteed only, no
// separation measured: 0.0), Bet1 Cyg (Albireo), 61 Cyg B (no SAO number), a
// star with neither letter nor number (HR 2) and Capella (separation below 0.05").
constexpr const char* kBscLines =
    "   3 33    PscBD-06 6357     281285721002I         Var?     000013.0-061601000520.1-054227 93.75-65.93 4.61  "
    "+1.04 +0.89 +0.54   K0IIIbCN-0.5       -0.009+0.089 +.014-006SB1O < 17  2.5   0.0     3*\n"
    "7417  6Bet1CygBD+27 3410 183912 87301 732I  12540A 12105    192641.3+274458193043.3+275735 62.11  4.57 3.08  "
    "+1.13 +0.62 +0.66   K3II+B9.5V         +0.002-0.002 +.017-024V   =< 25  2.0  34.7AB   3*\n"
    "8086 61    CygBD+38 4344 201092          I: 14636B 13546    210226.3+381510210655.3+384436 82.25-05.81 6.03  "
    "+1.37 +1.23 +0.83   K7V                +4.126+3.208 +.294-064V?  =< 25  0.8  28.7AB   6*\n"
    "   2          BD-01 4525      6128569                       235956.2-010330000503.8-003011 98.33-61.14 6.29  "
    "+1.10 +1.02        gG9                 +0.045-0.060      +014V\n"
    "1708 13Alp AurBD+45 1077  34029 40186 193I   3841   1897    050918.0+455347051641.4+455953162.58  4.57 0.08  "
    "+0.80 +0.44 +0.44   G5IIIe+G0III      v+0.076-0.425 +.073+030SB2O       0.5   0.0AP  10*\n";

TEST(BrightStarCatalogue, ReadsTheFixedColumnsAndKeepsBlanksUnknown) {
  const std::vector<BscEntry> entries = parseBrightStarCatalogue(kBscLines);
  ASSERT_EQ(entries.size(), 5u);
  const BscEntry& albireo = entries[1];
  EXPECT_EQ(albireo.hr, 7417);
  EXPECT_EQ(albireo.hd, 183912);
  EXPECT_EQ(albireo.sao, 87301);
  EXPECT_EQ(albireo.flamsteed, 6);
  EXPECT_EQ(albireo.bayer, "Bet");
  EXPECT_EQ(albireo.superscript, '1');
  EXPECT_EQ(albireo.constellation, "Cyg");
  // Each line holds two positions; this is the second, J2000 pair, 193043.3+275735, not the 1900
  // pair before it.
  EXPECT_NEAR(albireo.position.raHours, 19.0 + 30.0 / 60 + 43.3 / 3600, 1e-9);
  EXPECT_NEAR(albireo.position.decDegrees, 27.0 + 57.0 / 60 + 35.0 / 3600, 1e-9);
  EXPECT_DOUBLE_EQ(albireo.visualMagnitude, 3.08);
  EXPECT_EQ(albireo.spectralType, "K3II+B9.5V");
  EXPECT_DOUBLE_EQ(albireo.deltaMag.value(), 2.0);
  EXPECT_DOUBLE_EQ(albireo.separation.value(), 34.7);
  EXPECT_EQ(entries[2].sao, 0);
  // This line ends early, so the columns past its end have to read as blank. The 0.0 of Capella
  // below is written in the line and must stay a value.
  EXPECT_FALSE(entries[3].deltaMag.has_value());
  EXPECT_FALSE(entries[3].separation.has_value());
  EXPECT_EQ(entries[3].constellation, "");
  // The degrees field is -00, and an integer zero has no sign, so the sign has to be taken from
  // the character itself. Otherwise the star would land half a degree north of the equator.
  EXPECT_NEAR(entries[3].position.decDegrees, -(0.0 + 30.0 / 60 + 11.0 / 3600), 1e-9);
  EXPECT_DOUBLE_EQ(entries[4].deltaMag.value(), 0.5);
  EXPECT_DOUBLE_EQ(entries[4].separation.value(), 0.0);
  EXPECT_THROW(parseBrightStarCatalogue("  92          BD+33   23   \n"), std::runtime_error);
}

TEST(BrightStarCatalogue, SevenCharacterDesignations) {
  const std::vector<BscEntry> entries = parseBrightStarCatalogue(kBscLines);
  // Four characters of letter or number, then three of constellation. A Bayer letter wins over a
  // Flamsteed number, as 6 Bet1 Cyg shows, and the constellation is passed in because a line such
  // as that of HR 2 has none.
  EXPECT_EQ(brightStarDesignation(entries[0], "Psc"), "33  Psc");
  EXPECT_EQ(brightStarDesignation(entries[1], "Cyg"), "Bet1Cyg");
  EXPECT_EQ(brightStarDesignation(entries[2], "Cyg"), "61  Cyg");
  EXPECT_EQ(brightStarDesignation(entries[3], "Psc"), "    Psc");
  EXPECT_EQ(brightStarDesignation(entries[4], "Aur"), "Alp Aur");
}

TEST(BrightStarCatalogue, ParallaxOnlyWhenKnownToBetterThanAFifth) {
  EXPECT_EQ(trustedParallax(379.21, 1.58), 3792);  // Sirius, tenths of a milli-arcsecond
  // 0.83 / 6.55 is 12.7 %, below the limit, and 65.5 tenths round up to 66. A result of 0 means no
  // usable parallax, which a missing error or a negative value gives too.
  EXPECT_EQ(trustedParallax(6.55, 0.83), 66);      // Betelgeuse: 13 %
  EXPECT_EQ(trustedParallax(5.0, 1.0), 0);         // exactly 20 %: not better
  EXPECT_EQ(trustedParallax(2.0, 0.3), 20);
  EXPECT_EQ(trustedParallax(2.0, std::nullopt), 0);
  EXPECT_EQ(trustedParallax(-1.2, 0.5), 0);
}

TEST(SpectralClass, LetterAndSubclassDigit) {
  // Prefixes such as k, g and sd are passed over, and the first class in the text counts. The
  // digit must follow its letter directly: in WC8 a C stands between, so W stays alone.
  const std::pair<const char*, const char*> cases[] = {
      {"A1V+DA", "A1"}, {"M1-M2Ia-Iab", "M1"}, {"kA2hA5mA7V", "A2"}, {"(G)w", "G"},
      {"sdB5", "B5"},   {"", ""},               {"gG8III", "G8"},    {"WC8+O9I", "W"},
  };
  for (const auto& [type, code] : cases) EXPECT_EQ(spectralClassOf(type), code) << type;
}

}  // namespace
}  // namespace noctavel::extract
