#include "search/star_lines.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

TEST(DistanceLine, GivesWholeParsecsOnlyForAPositiveParallax) {
  struct Case {
    std::int16_t dis;  // hundredths of an arc second, as the catalogue holds it
    const char* expected;
  } cases[] = {{38, "Distance=  3 parsecs"},    // 2.63 rounds up
               {1, "Distance=  100 parsecs"},
               {8, "Distance=  12 parsecs"},    // 12.5: halves go to the even neighbour
               {10, "Distance=  10 parsecs"},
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

TEST(StarLines, ADesignationWithAnUnknownSuffixIsShownUnexpanded) {
  ShowconTable showcon{};
  showcon[0] = {"Ori", "Orionis"};
  StarsRecord star;
  star.CONSTELLATION = "Alp Xyz";
  EXPECT_EQ(starLines(star, "", showcon, NearZeroMinus::Tight).designationLine, "Alp Xyz");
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
  star.SEPCOMP = 6563;
  EXPECT_EQ(starLines(star, "", {}, NearZeroMinus::Tight).companionLine, "Binary Star.. \x1E Mag. is 8.5 Separation  65.6");
}

TEST(HenryDraperName, IsTheNumberAfterTheCatalogueNameInThirtyNineCharacters) {
  StarNameRecord name;
  setHenryDraperName(name, 28);
  EXPECT_EQ(name.HDCAT, 28);
  EXPECT_EQ(name.NAME.trimmed(), "Henry Draper Catalogue number  28");
  setHenryDraperName(name, 123456789);
  EXPECT_EQ(name.NAME.view(), "Henry Draper Catalogue number  12345678");
}

}  // namespace
}  // namespace noctavel
