// Fuzz target: the help text reader and the page steps of the help viewer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/errors.h"
#include "fuzz_files.h"
#include "output/help_pages.h"
#include "output/help_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  try {
    const HelpText help = HelpText::fromFile(fuzz::writeFile("Help.txt", {data, size}));
    if (help.lineCount() < 0 || help.lineCount() > HelpText::kMaxLines) std::abort();
    for (int n = 0; n <= help.lineCount() + 1; ++n) {
      if (help.line(n).size() > HelpText::kLineWidth) std::abort();
    }
    // The first bytes also serve as the keys of a walk through the pages.
    int start = helpStartLine(size > 0 ? data[0] * 3 : 0, size > 1 ? data[1] * 2 : 0, help.lineCount());
    for (std::size_t i = 0; i + 1 < size && i < 64; i += 2) {
      const char key[2] = {static_cast<char>(data[i] & 1 ? 0 : data[i]), static_cast<char>(data[i + 1])};
      const auto next = nextHelpPageStart(start, std::string_view(key, 2));
      if (!next) break;
      start = *next;
      (void)help.line(start);
    }
  } catch (const RuntimeError&) {
  }
  return 0;
}
