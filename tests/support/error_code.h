#pragma once
// The program error an action raises: its code, or 0 when it raises none.

#include <functional>

#include "common/errors.h"

namespace noctavel::test_support {

inline int errorCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.code();
  }
  return 0;
}

}  // namespace noctavel::test_support
