/*
 * Checks numbers turned into text, text read back as numbers, and rounding to whole numbers. In
 * the written form a blank stands where a minus sign would go, and the zero before a decimal point
 * is dropped. The reading side returns both the value and the count of characters it used.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace noctavel {
namespace {

TEST(NumberText, SinglePrecision) {
  // Single precision shows at most seven digits: 1234567 still fits, while 12345678 needs eight
  // and turns into 1.234568E+07.
  const std::pair<float, const char*> cases[] = {
      {0.5f, " .5"},         {4.5f, " 4.5"},       {3.0f, " 3"},       {-2.25f, "-2.25"},
      {-0.5f, "-.5"},        {0.0f, " 0"},         {-0.0f, " 0"},      {1.0f / 3.0f, " .3333333"},
      {1234567.0f, " 1234567"}, {12345678.0f, " 1.234568E+07"}, {6.5f, " 6.5"}, {0.1f, " .1"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(numberText(value), text) << value;
}

TEST(NumberText, DoublePrecisionAndIntegers) {
  // Double precision shows up to sixteen digits, so 0.1 + 0.2, held as 0.30000000000000004, comes
  // out as .3.
  EXPECT_EQ(numberText(1.0 / 3.0), " .3333333333333333");
  EXPECT_EQ(numberText(12.001), " 12.001");
  // decimals held as the nearest 64-bit real show as the decimal
  const std::pair<double, const char*> decimals[] = {
      {837 / 100.0, " 8.37"}, {871 / 100.0, " 8.71"}, {6560 / 100.0, " 65.6"}, {0.1 + 0.2, " .3"}, {-3.07, "-3.07"},
      {1234567890123456.0, " 1234567890123456"}};
  for (auto [value, text] : decimals) EXPECT_EQ(numberText(value), text) << value;
  EXPECT_EQ(numberText(-0.0), " 0");
  EXPECT_EQ(numberText(39801), " 39801");
  EXPECT_EQ(numberText(-7), "-7");
  EXPECT_EQ(numberText(static_cast<std::int64_t>(1234567890123)), " 1234567890123");
}

TEST(Rnd, HalvesGoToTheEvenNeighbour) {
  // Values too large are held at 1000000000, and NaN below gives the negative limit.
  const std::pair<double, int> cases[] = {{171.5, 172}, {170.5, 170}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {1e30, 1000000000}};
  for (auto [value, expected] : cases) EXPECT_EQ(rnd(value), expected) << value;
  EXPECT_EQ(rnd(std::nan("")), -1000000000);
}

TEST(LeadingNumber, TakesTheLongestLeadingDecimalNumber) {
  // The length includes leading blanks, so "  -3" uses 4 characters. D works as an exponent
  // letter, but an exponent without digits is left unread: "2e" gives 2 with length 1.
  struct Case {
    const char* text;
    double value;
    size_t length;
  } cases[] = {
      {"12.5x", 12.5, 4}, {"  -3", -3, 4}, {"1.5D2", 150, 5}, {"2e", 2, 1}, {".5", 0.5, 2}, {"+7", 7, 2}, {"1 2", 1, 1},
  };
  for (const Case& c : cases) {
    const auto n = parseLeadingNumber(c.text);
    ASSERT_TRUE(n) << c.text;
    EXPECT_DOUBLE_EQ(n->value, c.value) << c.text;
    EXPECT_EQ(n->length, c.length) << c.text;
  }
  for (const char* text : {"", "abc", "-", ".", " e5"}) EXPECT_FALSE(parseLeadingNumber(text)) << text;
}

}  // namespace
}  // namespace noctavel
