#pragma once
// A Screen over the headless backend, fed by a script text, for unit tests.

#include <sstream>
#include <string>

#include "screen/headless_backend.h"
#include "screen/screen.h"

namespace noctavel::testing {

struct TestScreen {
  explicit TestScreen(const std::string& script = "", double startSeconds = HeadlessBackend::kStartSecondsSinceMidnight)
      : backend(parseScript(script, "."), true, report, startSeconds), screen(backend) {}

  std::string textAt(int row, int column, size_t length) const {
    std::string out;
    for (size_t i = 0; i < length; ++i) out += static_cast<char>(screen.textGrid().cell(row, column + static_cast<int>(i)).ch);
    return out;
  }

  std::ostringstream report;
  HeadlessBackend backend;
  Screen screen;
};

}  // namespace noctavel::testing
