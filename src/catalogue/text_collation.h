#pragma once
// The catalogue's text comparison: ASCII letter case is ignored and trailing
// blanks are not significant. It agrees with the database engine's NOCASE
// collation on right-trimmed texts (letters fold to lower case, bytes compare
// unsigned, a text sorts after its own prefix), which is how every text is
// stored and every text key is bound.

#include <string_view>

#include "common/blanks.h"

namespace noctavel {

// -1, 0 or +1 as `a` sorts before, equal to or after `b`.
int compareCatalogueText(std::string_view a, std::string_view b);

}  // namespace noctavel
