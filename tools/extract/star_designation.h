#pragma once
// The 7-character designation of a bright star within its constellation:
// three characters for the Greek letter abbreviation ("Alp" ... "Ome", the
// two-letter ones blank-padded), a Latin letter or the Flamsteed number (left
// aligned, blank-padded) where there is no Greek letter; one character for the
// superscript digit or a blank; the three-letter constellation abbreviation.
// "Alp Ori", "Alp1Cen", "58  Ori", "b  1Pup"; a star with neither gets
// blanks: "    Ori".

#include <optional>
#include <string>
#include <string_view>

namespace noctavel::extract {

// Abbreviation of a Greek letter given in UTF-8 ("α" gives "Alp").
std::optional<std::string> greekLetterAbbreviation(std::string_view utf8Letter);

// `bayer` as d3-celestial writes it (letter and optional digit, "π1"),
// `flamsteed` a number or "", `constellation` three letters.
std::string starDesignation(std::string_view bayer, std::string_view flamsteed, std::string_view constellation);

}  // namespace noctavel::extract
