#pragma once
// The compared form of a name in the name tables: letters in capitals and
// the blanks, hyphens and apostrophes left out, so that "M 42", "m42",
// "Sh2-276" and "SH2 276", or "Barnard's Loop" and "barnards loop", are one
// name. A catalogue's name written in full or abbreviated takes the stored
// abbreviation ("Barnard 33", "Melotte 20", "Collinder 399", "Stock 2" are
// B33, MEL20, CR399, ST2), and a catalogue number loses its leading zeros
// ("NGC 0224" is NGC224). Built into the tables by the catalogue builder,
// made of the typed text by the lookups.

#include <string>
#include <string_view>

namespace noctavel {

std::string nameKey(std::string_view text);

}  // namespace noctavel
