#pragma once
// The compared form of a name in the name tables: letters in capitals and
// the blanks, hyphens and apostrophes left out, so that "M 42", "m42",
// "Sh2-276" and "SH2 276", or "Barnard's Loop" and "barnards loop", are one
// name. Built into the tables by the catalogue builder, made of the typed
// text by the lookups.

#include <string>
#include <string_view>

namespace noctavel {

std::string nameKey(std::string_view text);

}  // namespace noctavel
