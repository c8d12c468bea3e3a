/*
 * Checks how a star's magnitude, spectral text and magnitude offset become a dot radius and
 * colour. Each table varies one side and holds the other steady: the radius cases use class A0,
 * the colour cases magnitude 3.0.
 */
#include "chart/star_symbol.h"

#include <gtest/gtest.h>

#include <string>

namespace noctavel {
namespace {

struct RadiusCase {
  float magnitude;
  int offset;
  int radius;
};

class StarDotRadiusTest : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(StarDotRadiusTest, BoundsBelongToTheBrighterClass) {
  EXPECT_EQ(starSymbol(GetParam().magnitude, "A0", GetParam().offset).radius, GetParam().radius)
      << GetParam().magnitude << " offset " << GetParam().offset;
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, StarDotRadiusTest,
                         ::testing::Values(RadiusCase{-1.46f, 0, 5}, RadiusCase{0.49f, 0, 5}, RadiusCase{0.5f, 0, 4},
                                           RadiusCase{1.5f, 0, 4}, RadiusCase{1.51f, 0, 3}, RadiusCase{2.5f, 0, 3},
                                           RadiusCase{3.5f, 0, 2}, RadiusCase{4.5f, 0, 1}, RadiusCase{4.6f, 0, 0},
                                           RadiusCase{4.6f, 2, 2}, RadiusCase{9.0f, 5, 1}));

struct ColourCase {
  std::string spectral;
  int colour;
};

class StarDotColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(StarDotColourTest, FollowsTheSpectralClass) {
  EXPECT_EQ(starSymbol(3.0f, GetParam().spectral, 0).colour, GetParam().colour) << '"' << GetParam().spectral << '"';
}

// Only G depends on its digit; a missing or unreadable one counts as early G. Lower case, blank,
// empty and unlisted classes take the colour of A, 7.
INSTANTIATE_TEST_SUITE_P(Classes, StarDotColourTest,
                         ::testing::Values(ColourCase{"O5", 10}, ColourCase{"B9", 10}, ColourCase{"A0", 7},
                                           ColourCase{"F5", 2}, ColourCase{"G2", 14}, ColourCase{"G8", 12},
                                           ColourCase{"G", 14}, ColourCase{"Gx", 14}, ColourCase{"g2", 7},
                                           ColourCase{"K5", 12}, ColourCase{"M1", 4}, ColourCase{" ", 7},
                                           ColourCase{"", 7}, ColourCase{"C5", 7}));

}  // namespace
}  // namespace noctavel
