#include "common/number_text.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace noctavel {

namespace {

std::string formatReal(double value, int digits, char exponentLetter) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  // Negative zero also compares equal here, so it gets a blank and not a minus sign.
  if (value == 0) return " 0";
  const std::string sign = value < 0 ? "-" : " ";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, std::fabs(value));
  std::string text = buffer;
  std::string exponent;
  if (const size_t e = text.find('e'); e != std::string::npos) {
    // The exponent is rebuilt with the caller's letter and at least two digits, so the double
    // 1.5e20 becomes " 1.5D+20".
    const int power = std::atoi(text.c_str() + e + 1);
    char expBuffer[16];
    std::snprintf(expBuffer, sizeof expBuffer, "%c%c%02d", exponentLetter, power < 0 ? '-' : '+', std::abs(power));
    exponent = expBuffer;
    text.erase(e);
  }
  // Drops the zero before the point: 0.25 prints as " .25".
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return sign + text + exponent;
}

}  // namespace

std::string numberText(float value) { return formatReal(value, 7, 'E'); }

// Sixteen digits of a 64-bit real can show the binary noise of a decimal value
// (837 / 100.0 gives 8.369999999999999); any decimal of up to 15 digits reads
// back exactly, so 15 are taken whenever they give back the same real.
std::string numberText(double value) {
  constexpr double kFifteenDigitsFixed = 1e15;  // from here %.15g would switch to an exponent
  if (std::isfinite(value) && std::fabs(value) < kFifteenDigitsFixed) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    // 8.37 survives the round trip at 15 digits and prints as " 8.37"; a value that needs more
    // falls through to 16.
    if (std::strtod(buffer, nullptr) == value) return formatReal(value, 15, 'D');
  }
  return formatReal(value, 16, 'D');
}

std::string numberText(std::int64_t value) { return (value < 0 ? "" : " ") + std::to_string(value); }


}  // namespace noctavel

namespace noctavel {

std::optional<LeadingNumber> parseLeadingNumber(std::string_view text) {
  size_t pos = 0;
  auto isDigit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  while (pos < text.size() && text[pos] == ' ') ++pos;
  std::string number;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) number += text[pos++];
  size_t digits = 0;
  while (isDigit(pos)) number += text[pos++], ++digits;
  if (pos < text.size() && text[pos] == '.') {
    number += text[pos++];
    while (isDigit(pos)) number += text[pos++], ++digits;
  }
  // Digits on either side of the point are enough, so "5." and ".5" pass while "-" and "." do not.
  if (digits == 0) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    size_t exp = pos + 1;
    // strtod knows no D exponent, so both letters are rewritten as e.
    std::string exponent = "e";
    if (exp < text.size() && (text[exp] == '-' || text[exp] == '+')) exponent += text[exp++];
    // Without a digit the exponent letter is not consumed: "12D+" gives 12 with pos left at 2.
    if (isDigit(exp)) {
      while (isDigit(exp)) exponent += text[exp++];
      number += exponent;
      pos = exp;
    }
  }
  return LeadingNumber{std::strtod(number.c_str(), nullptr), pos};
}

namespace {
template <typename Real>
std::string savedText(Real value, int mostDigits) {
  const auto readsBack = [value](const std::string& text) {
    const auto number = parseLeadingNumber(text);
    return number && static_cast<Real>(number->value) == value;
  };
  std::string text = numberText(value);
  if (!std::isfinite(value)) return text;
  for (int digits = mostDigits - 1; digits <= mostDigits && !readsBack(text); ++digits) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s%.*G", value < 0 ? "" : " ", digits, static_cast<double>(value));
    text = buffer;
  }
  return text;
}
}  // namespace

std::string savedNumberText(float value) { return savedText(value, 9); }
std::string savedNumberText(double value) { return savedText(value, 17); }

}  // namespace noctavel
