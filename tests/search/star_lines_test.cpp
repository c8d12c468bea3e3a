/*
 * Checks the text made from a star record, with no screen and no catalogue: records are filled by
 * hand with just the fields a test needs. starLines turns a record, a name and the constellation
 * table into display lines plus raw values, and distanceLine then makes its line from the parallax
 * that starLines returned.
 */
#include "search/star_lines.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

// The distance in parsecs is 10000 / DIS: 3792 gives 2.637, shown as 2.6, and 800 gives 12.5,
// while 400 gives 25 without a decimal. A parallax of 0 or less has no distance, so there is no
// line at all.
TEST(DistanceLine, WholeParsecsOrTenthsBelowTwentyOnlyForAPositiveParallax) {
  struct Case {
    std::int16_t dis;  // tenths of a milli-arcsecond, as the catalogue holds it
    const char* expected;
  } cases[] = {{3792, "Distance=  2.6 parsecs"},  // Sirius: 2.637
               {100, "Distance=  100 parsecs"},
               {800, "Distance=  12.5 parsecs"},
               {400, "Distance=  25 parsecs"},
               {66, "Distance=  152 parsecs"},  // 151.5: halves go to the even neighbour
               {0, nullptr},
               {-5, nullptr}};
  for (const Case& c : cases) {
    StarsRecord star;
    star.DIS = c.dis;
    const auto line = distanceLine(starLines(star, "", {}, NearZeroMinus::Tight).parallax);
    if (c.expected == nullptr) {
      EXPECT_FALSE(line.has_value()) << c.dis;
    } else {
      EXPECT_EQ(line.value_or("none"), c.expected) << c.dis;
    }
  }
}

TEST(StarLines, NoBinaryLineWithoutAKnownMagnitudeDifference) {
  StarsRecord star;
  star.SEPCOMP = 1230;
  star.DELTAMAG = kUnknownDeltaMag;
  EXPECT_EQ(starLines(star, "", {}, NearZeroMinus::Tight).companionSeparation, 0);
  // A difference of 0 means two equally bright stars and must not be taken for the unknown value,
  // which sets the separation to 0.
  star.DELTAMAG = 0;
  EXPECT_EQ(starLines(star, "", {}, NearZeroMinus::Tight).companionSeparation, 1230) << "a measured 0 stays";
}

TEST(StarLines, ADesignationWithAnUnknownSuffixIsShownUnexpanded) {
  ShowconTable showcon{};
  showcon[0] = {"Ori", "Orionis"};
  StarsRecord star;
  star.CONSTELLATION = "Alp Xyz";
  EXPECT_EQ(starLines(star, "", showcon, NearZeroMinus::Tight).designationLine, "Alp Xyz");
  // The suffix matches whatever its case, and the table's own spelling replaces it.
  star.CONSTELLATION = "Alp ori";
  EXPECT_EQ(starLines(star, "", showcon, NearZeroMinus::Tight).designationLine, "Alp Orionis");
}

TEST(StarLines, NumbersGoThroughTheProgramsNumberText) {
  StarsRecord star;
  star.VISMAG = -14;
  star.SPECTRALTYPE = "  A1V+DA";
  star.DELTAMAG = 850;
  star.SEPCOMP = 12570;
  const SelectedStarLines lines = starLines(star, "Sirius", {}, NearZeroMinus::Tight);
  EXPECT_EQ(lines.nameLine, "Sirius");
  EXPECT_EQ(lines.magnitudeLine, "Magnitude: -1.4");
  EXPECT_EQ(lines.spectralLine, "Spectral Type is: A1V+DA");
  EXPECT_EQ(lines.companionLine, "Binary Star.. \x1E Mag. is 8.5 Separation  125.7");
  EXPECT_EQ(lines.companionSeparation, 12570);
  star.SEPCOMP = 6560;  // no exact binary fraction
  EXPECT_EQ(starLines(star, "", {}, NearZeroMinus::Tight).companionLine, "Binary Star.. \x1E Mag. is 8.5 Separation  65.6");
  // Separations are in hundredths and shown to the tenth, so 6563 is 65.63 and prints as 65.6.
  star.SEPCOMP = 6563;
  EXPECT_EQ(starLines(star, "", {}, NearZeroMinus::Tight).companionLine, "Binary Star.. \x1E Mag. is 8.5 Separation  65.6");
}

TEST(HenryDraperName, IsTheNumberAfterTheCatalogueNameInThirtyNineCharacters) {
  StarNameRecord name;
  setHenryDraperName(name, 28);
  EXPECT_EQ(name.HDCAT, 28);
  EXPECT_EQ(name.NAME.trimmed(), "Henry Draper Catalogue number  28");
  // The text before the number takes 31 of the 39 characters, which leaves room for eight digits:
  // the ninth is cut off.
  setHenryDraperName(name, 123456789);
  EXPECT_EQ(name.NAME.view(), "Henry Draper Catalogue number  12345678");
}

}  // namespace
}  // namespace noctavel
