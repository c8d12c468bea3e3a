#pragma once
// Preparation of a deep-sky record for its information pages.

#include <string>

#include "catalogue/records.h"
#include "chart/constellation_tables.h"

namespace noctavel {

// In AKA, TYPE, CLASS and SIZE a "-" ends the meaningful text: the dash and
// everything after it become blanks, in the record itself.
void blankFieldsFromFirstDash(DeepRecord& object);

// Full name of the object's constellation; empty when the table has none.
std::string objectConstellationName(const DeepRecord& object, const ConstellationTable& constellations);

}  // namespace noctavel
