/*
 * Composes fixed-width star designations from a four-character label and a three-character
 * constellation. starDesignation tries a Greek letter, then a Flamsteed number, then a Latin
 * letter, and falls back to blanks. A helper that finds no fit returns nullopt, which sends
 * control on to the next choice.
 */
#include "star_designation.h"

#include <array>
#include <cctype>
#include <utility>

namespace noctavel::extract {

namespace {

// Only lower-case letters are listed, so a capital Greek letter finds no abbreviation.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kGreekLetters{{
    {"α", "Alp"}, {"β", "Bet"}, {"γ", "Gam"}, {"δ", "Del"}, {"ε", "Eps"}, {"ζ", "Zet"},
    {"η", "Eta"}, {"θ", "The"}, {"ι", "Iot"}, {"κ", "Kap"}, {"λ", "Lam"}, {"μ", "Mu"},
    {"ν", "Nu"},  {"ξ", "Xi"},  {"ο", "Omi"}, {"π", "Pi"},  {"ρ", "Rho"}, {"σ", "Sig"},
    {"τ", "Tau"}, {"υ", "Ups"}, {"φ", "Phi"}, {"χ", "Chi"}, {"ψ", "Psi"}, {"ω", "Ome"},
}};

// Cuts as well as pads, so the result has exactly `width` bytes: "Mu" becomes "Mu ".
std::string padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The part after the letter: a single digit or nothing.
std::optional<char> superscript(std::string_view rest) {
  if (rest.empty()) return ' ';
  if (rest.size() == 1 && std::isdigit(static_cast<unsigned char>(rest[0]))) return rest[0];
  return std::nullopt;
}

}  // namespace

std::optional<std::string> greekLetterAbbreviation(std::string_view utf8Letter) {
  for (const auto& [letter, abbreviation] : kGreekLetters) {
    if (letter == utf8Letter) return std::string(abbreviation);
  }
  return std::nullopt;
}

std::string starDesignation(std::string_view bayer, std::string_view flamsteed, std::string_view constellation) {
  const std::string suffix = padded(constellation, 3);
  // Greek letters are two bytes in UTF-8.
  if (bayer.size() >= 2) {
    // "π1" is three bytes: the first two give "Pi", the remaining "1" is the superscript, and with
    // "Ori" the result is "Pi 1Ori". A Latin "b1" also gets here but is not in the table.
    if (auto greek = greekLetterAbbreviation(bayer.substr(0, 2))) {
      if (auto digit = superscript(bayer.substr(2))) return padded(*greek, 3) + *digit + suffix;
    }
  }
  // A fourth digit would leave no blank before the constellation, so longer numbers are passed
  // over.
  if (isDigits(flamsteed) && flamsteed.size() <= 3) return padded(flamsteed, 4) + suffix;
  if (!bayer.empty() && std::isalpha(static_cast<unsigned char>(bayer[0]))) {
    if (auto digit = superscript(bayer.substr(1))) return padded(bayer.substr(0, 1), 3) + *digit + suffix;
  }
  return "    " + suffix;
}

}  // namespace noctavel::extract
