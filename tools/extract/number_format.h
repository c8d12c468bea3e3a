#pragma once
// Fixed, locale-independent number texts for the source tables, so that a
// re-run writes byte-identical files.

#include <cstdint>
#include <string>

namespace noctavel::extract {

// `value` with exactly `decimals` digits after the point ("-0.000" never
// appears: a value that rounds to zero is written unsigned).
std::string fixed(double value, int decimals);

// Rounds half away from zero, as catalogue tenths and hundredths are rounded.
std::int64_t roundToInteger(double value);

}  // namespace noctavel::extract
