#include "scopes/page_selection.h"

#include <cmath>

#include "common/blanks.h"
#include "common/number_text.h"

namespace noctavel {

namespace {
constexpr double kTenthsBelowParsecs = 20.0;
}  // namespace

std::optional<std::string> distanceLine(float parallax) {
  if (!(parallax > 0)) return std::nullopt;
  // Whole parsecs, halves to even (a parallax of .08 is 12.5 parsecs: 12);
  // tenths for the nearest stars, where a whole parsec is more than 5 %.
  const double exact = 1.0 / static_cast<double>(parallax);
  const double parsecs = exact < kTenthsBelowParsecs ? std::nearbyint(exact * 10.0) / 10.0 : std::nearbyint(exact);
  return rightTrimmed("Distance= " + numberText(parsecs) + " parsecs");
}

}  // namespace noctavel
