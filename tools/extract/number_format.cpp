#include "number_format.h"

#include <cmath>
#include <cstdio>

namespace noctavel::extract {

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::int64_t roundToInteger(double value) {
  // The nudge keeps decimal halves such as 0.45 * 10 from falling below .5.
  return static_cast<std::int64_t>(std::llround(value + std::copysign(1e-9, value)));
}

}  // namespace noctavel::extract
