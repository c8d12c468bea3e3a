#pragma once
// "constell.dat" and "showcon.dat": the 89 constellation entries of
// constellations.json in its order (Serpens twice, as Caput and Cauda), one
// "first,second" line each in the comma-or-line field format.
//
// constell.dat pairs each abbreviation as the Deep table stores it ("Ser1"
// and "Ser2" for the two parts of Serpens) with the full name; showcon.dat
// pairs each three-letter suffix of the star designations with its genitive
// (Serpens' two entries both "Ser,Serpentis").

#include <filesystem>
#include <string>
#include <vector>

#include "d3_sources.h"

namespace noctavel::extract {

// The name in plain ASCII letters ("Boötes" gives "Bootes"), so that typed
// search text matches it; throws on a character it cannot fold.
std::string asciiFolded(const std::string& utf8);

// The names and genitives with the IAU's spelling where constellations.json
// departs from it (it writes "Corona Austrina" and gives Crux no genitive).
std::vector<ConstellationName> withIauSpelling(std::vector<ConstellationName> names);

std::string constellationFileText(const std::vector<ConstellationName>& names);
std::string showconFileText(const std::vector<ConstellationName>& names);

void writeTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace noctavel::extract
