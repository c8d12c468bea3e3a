#include "catalogue/name_keys.h"

#include <array>
#include <cctype>
#include <utility>

#include "common/text_case.h"

namespace noctavel {

namespace {

// Catalogues people write out in full, and the abbreviation the tables
// store: only in front of a number ("Barnard's Loop" keeps its name).
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCatalogueNames{{
    {"BARNARD", "B"},
    {"CALDWELL", "C"},
    {"CEDERBLAD", "CED"},
    {"COLLINDER", "CR"},
    {"HICKSON", "HCG"},
    {"MELOTTE", "MEL"},
    {"MESSIER", "M"},
    {"STOCK", "ST"},
    {"TRUMPLER", "TR"},
    {"VANDENBERGH", "VDB"},
}};

bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "MEL.111", "MELOTTE111", "NGC0224": the catalogue letters in their stored
// form, then the number without leading zeros where the number is all that
// follows them (up to the end or a letter: "NGC6351NED01"). Numbers that run
// on into others ("PK00001.1" of PK 000-01.1) are left as they are.
std::string catalogueForm(std::string key) {
  std::size_t letters = 0;
  while (letters < key.size() && isLetter(key[letters])) ++letters;
  if (letters == 0 || letters == key.size()) return key;
  std::string prefix = key.substr(0, letters);
  std::size_t numberStart = letters;
  if (key[numberStart] == '.' && numberStart + 1 < key.size() && isDigit(key[numberStart + 1])) ++numberStart;
  if (!isDigit(key[numberStart])) return key;
  for (const auto& [full, abbreviation] : kCatalogueNames) {
    if (prefix == full) prefix = abbreviation;
  }
  std::size_t numberEnd = numberStart;
  while (numberEnd < key.size() && isDigit(key[numberEnd])) ++numberEnd;
  std::string number = key.substr(numberStart, numberEnd - numberStart);
  const std::string rest = key.substr(numberEnd);
  if (rest.empty() || isLetter(rest[0])) {
    const std::size_t firstNonZero = number.find_first_not_of('0');
    number = firstNonZero == std::string::npos ? "0" : number.substr(firstNonZero);
  }
  return prefix + number + rest;
}

}  // namespace

std::string nameKey(std::string_view text) {
  std::string key;
  for (char c : upperCase(text)) {
    if (c != ' ' && c != '-' && c != '\'') key += c;
  }
  return catalogueForm(std::move(key));
}

}  // namespace noctavel
