#pragma once
// The one number-to-text conversion of the program and the one real-to-pixel
// rounding.
//
// numberText: a value of at least 0 (zero of either sign included) starts with
// a blank, a negative one with "-"; then its digits, rounded to 7 significant
// digits for a 32-bit real and 16 for a 64-bit real (integers exactly), with no
// zero before the decimal point below 1 (" .5") and no trailing zeros or point
// (" 4.5", " 3"). A 64-bit real that 15 digits give back exactly is shown with
// at most 15, so a decimal such as 8.37 never shows its binary noise
// (" 8.369999999999999"). Values too large or small for plain digits take an
// exponent, "E" for 32-bit and "D" for 64-bit reals (" 1.234568E+07").

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace noctavel {

std::string numberText(float value);
std::string numberText(double value);
std::string numberText(std::int64_t value);
inline std::string numberText(int value) { return numberText(static_cast<std::int64_t>(value)); }
inline std::string numberText(std::int16_t value) { return numberText(static_cast<std::int64_t>(value)); }

// numberText without its leading blank (a negative number keeps its "-").
inline std::string withoutLeadingBlank(std::string text) {
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

// Nearest integer, halves to the even neighbour (171.5 -> 172, 170.5 -> 170).
// Values beyond any screen (or not a number) are held at +-1e9 so that callers
// doing pixel arithmetic never overflow.
inline int rnd(double value) {
  constexpr double kLimit = 1e9;
  if (!(value >= -kLimit)) return static_cast<int>(-kLimit);  // below the limit, or not a number
  if (value > kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(std::nearbyint(value));  // default rounding: halves to even
}

}  // namespace noctavel

namespace noctavel {

// The longest leading decimal number of a text (after leading blanks: sign,
// digits, decimal point, exponent introduced by E or D); nullopt when the text
// does not start with one. Blanks inside a number end it ("1 2" reads 1).
struct LeadingNumber {
  double value = 0;
  size_t length = 0;  // characters taken, leading blanks included
};
std::optional<LeadingNumber> parseLeadingNumber(std::string_view text);

// numberText for a value a file keeps: its digits when parseLeadingNumber
// reads them back as the same value (the same 32-bit real for a float), else
// as many more as that takes (9 for a 32-bit real, 17 for a 64-bit one), so
// that whatever is saved reads back as it was.
std::string savedNumberText(float value);
std::string savedNumberText(double value);

}  // namespace noctavel
