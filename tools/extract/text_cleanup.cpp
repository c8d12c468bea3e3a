/*
 * Cleans and shortens UTF-8 names by matching byte sequences, without decoding code points.
 * tidyName works in two passes, first replacing characters through the tables and then squeezing
 * blanks. characterCount and cutToWidth find character borders from the bytes alone, so their
 * results hold for well-formed UTF-8. No state is shared between the functions.
 */
#include "text_cleanup.h"

#include <array>
#include <cctype>
#include <utility>

namespace noctavel::extract {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kReplacements{{
    {"\u2018", "'"}, {"\u2019", "'"}, {"\u00B4", "'"}, {"\u02BC", "'"}, {"`", "'"},
    {"\u201C", "\""}, {"\u201D", "\""}, {"\u2013", "-"}, {"\u2014", "-"},
    {"\u2009", " "}, {"\u00A0", " "}, {"\u200E", ""},
}};

// Greek letters spelt out, as names are usually written in Latin letters
// ("Chi Persei") and most of them are missing from code page 437.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kGreekNames{{
    {"α", "Alpha"}, {"β", "Beta"}, {"γ", "Gamma"}, {"δ", "Delta"}, {"ε", "Epsilon"}, {"ζ", "Zeta"},
    {"η", "Eta"},   {"θ", "Theta"}, {"ι", "Iota"}, {"κ", "Kappa"}, {"λ", "Lambda"}, {"μ", "Mu"},
    {"ν", "Nu"},    {"ξ", "Xi"},    {"ο", "Omicron"}, {"π", "Pi"}, {"ρ", "Rho"},  {"σ", "Sigma"},
    {"τ", "Tau"},   {"υ", "Upsilon"}, {"φ", "Phi"}, {"χ", "Chi"},  {"ψ", "Psi"},  {"ω", "Omega"},
}};

// Appends the replacement of the table entry that starts at position i, and
// moves past it; false when none does.
template <typename Table>
bool replaceAt(std::string_view utf8, std::size_t& i, const Table& table, std::string& text) {
  // substr shortens itself near the end of the text, so an entry longer than what is left simply
  // fails to match.
  for (const auto& [from, to] : table) {
    if (utf8.substr(i, from.size()) == from) {
      text += to;
      i += from.size();
      return true;
    }
  }
  return false;
}

// Continuation bytes have the form 10xxxxxx: "é" is C3 A9, and only A9 passes, so the pair counts
// as one character.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string tidyName(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    if (replaceAt(utf8, i, kGreekNames, text) || replaceAt(utf8, i, kReplacements, text)) continue;
    const char c = utf8[i++];
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and turn
    // into blanks.
    text += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
  }
  std::string out;
  // Runs after the replacements, so that a no-break space next to a plain one also shrinks to a
  // single blank.
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += isContinuationByte(c) ? 0 : 1;
  return count;
}

std::string cutToWidth(std::string_view utf8, std::size_t width) {
  // Past this line the text has more than `width` characters, so the loop below stops at a
  // character's first byte and utf8[end] exists.
  if (characterCount(utf8) <= width) return std::string(utf8);
  // Byte position after `width` characters.
  std::size_t end = 0;
  for (std::size_t characters = 0; end < utf8.size(); ++end) {
    if (!isContinuationByte(utf8[end])) {
      if (characters == width) break;
      ++characters;
    }
  }
  std::string_view cut = utf8.substr(0, end);
  // "Alpha Centauri" cut to 8 gives "Alpha Ce" and falls back to "Alpha"; cut to 5, the next byte
  // is a blank and the word is already whole.
  if (utf8[end] != ' ') {
    const std::size_t blank = cut.rfind(' ');
    if (blank != std::string_view::npos && blank > 0) cut = cut.substr(0, blank);
  }
  while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',' || cut.back() == ';')) cut.remove_suffix(1);
  return std::string(cut);
}

std::string dashesReplaced(std::string_view text, char replacement) {
  std::string out(text);
  for (char& c : out) {
    if (c == '-') c = replacement;
  }
  return out;
}

std::string capitalised(std::string text) {
  // The cast is needed because toupper is undefined for negative values other than EOF.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace noctavel::extract
