/*
 * Throws on an unusable field width before callers divide by it.
 */
#include "chart/field_size_check.h"

#include <cmath>

#include "common/errors.h"

namespace noctavel {

void requireUsableField(float fieldDegrees) {
  if (fieldDegrees == 0.0f) throw RuntimeError(ErrorCode::kDivisionByZero, "a field of view of 0 degrees");
  // NaN compares false with both zero tests, so only isfinite catches it.
  if (!std::isfinite(fieldDegrees) || fieldDegrees < 0.0f)
    throw RuntimeError(ErrorCode::kIllegalFunctionCall, "a field of view that is not a positive number of degrees");
}

}  // namespace noctavel
