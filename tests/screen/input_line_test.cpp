#include "screen/input_line.h"

#include <gtest/gtest.h>

#include "support/test_screen.h"

namespace noctavel {
namespace {

struct InputCase {
  const char* name;
  const char* script;
  // Mode 1 drops letters as they are typed, mode 2 keeps them, so the cases with an exponent
  // letter need mode 2.
  int mode;
  int fieldLength;
  const char* field;  // after return, trailing blanks removed
  float number;
};

class InputLineCases : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputLineCases, EditsTheFieldAndConvertsIt) {
  const InputCase& c = GetParam();
  testing::TestScreen t(c.script);
  t.screen.setCursor(10, 37);  // on the prompt, before the field
  // The string's size is the only length inputLine receives. With three blanks, the third typed
  // character ends the input without Enter.
  std::string field(static_cast<size_t>(c.fieldLength), ' ');
  const float number = inputLine(t.screen, c.mode, field, 10, 54);
  EXPECT_EQ(field, c.field);
  EXPECT_FLOAT_EQ(number, c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputLineCases,
    ::testing::Values(
        InputCase{"NumericModeDropsLetters", "type 12.5x\nkey Enter\n", 1, 15, "12.5", 12.5f},
        InputCase{"TextModeKeepsLetters", "type 12.5x\nkey Enter\n", 2, 15, "12.5x", 12.5f},
        InputCase{"BackspaceAtFirstPositionChangesNothing", "key Backspace\ntype 7\nkey Enter\n", 1, 15, "7", 7.0f},
        InputCase{"BackspaceErasesTheLastCharacter", "type 45\nkey Backspace\nkey Enter\n", 1, 15, "4", 4.0f},
        InputCase{"FullFieldRefusesMoreAndWaitsForEnter", "type 12345\nkey Enter\n", 1, 3, "123", 123.0f},
        InputCase{"BackspaceInAFullFieldFreesItsLastPosition", "type 123\nkey Backspace\ntype 9\nkey Enter\n", 1, 3, "129", 129.0f},
        InputCase{"UntouchedFieldIsEmpty", "key Enter\n", 1, 15, "", 0.0f},
        InputCase{"EscEndsLikeEnter", "type -3\nkey Esc\n", 1, 15, "-3", -3.0f},
        InputCase{"FunctionKeysAreIgnored", "key F5\ntype 2\nkey Enter\n", 1, 15, "2", 2.0f},
        InputCase{"ExponentWithD", "type 1.5D2\nkey Enter\n", 2, 15, "1.5D2", 150.0f},
        InputCase{"NegativeExponentWithE", "type -25E-1\nkey Enter\n", 2, 15, "-25E-1", -2.5f},
        InputCase{"TextThatIsNoNumberReadsZero", "type abc\nkey Enter\n", 2, 15, "abc", 0.0f},
        InputCase{"BlankInsideANumberEndsIt", "type 1 2\nkey Enter\n", 1, 15, "1 2", 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputLine, KeysRefusedByAFullFieldNeverReachTheNextQuestion) {
  testing::TestScreen t("type Whirlpool Galaxy\nkey Enter\ntype y\nkey Enter\n");
  t.screen.setCursor(10, 37);
  std::string field(9, ' ');
  inputLine(t.screen, 3, field, 10, 54);
  EXPECT_EQ(field, "Whirlpool");
  EXPECT_EQ(t.textAt(10, 55, 10), "Whirlpool ");  // nothing drawn past the field
  std::string next(4, ' ');
  t.screen.setCursor(10, 37);
  inputLine(t.screen, 3, next, 10, 54);
  EXPECT_EQ(next, "y");
}

TEST(InputLine, ShowsEachCharacterOneColumnRightOfTheColumnPassed) {
  testing::TestScreen t("type 24\nkey Enter\n");
  t.screen.setCursor(10, 37);
  std::string field(15, ' ');
  inputLine(t.screen, 1, field, 10, 54);
  EXPECT_EQ(t.textAt(10, 55, 2), "24");
}

}  // namespace
}  // namespace noctavel
