// Fuzz target: reading a SaveUnder file back onto the screen, at a corner
// taken from the first bytes (so pictures also land partly off the screen).
#include <cstdint>
#include <sstream>

#include "common/errors.h"
#include "fuzz_files.h"
#include "screen/headless_backend.h"
#include "screen/save_under.h"
#include "screen/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  static std::ostringstream report;
  static HeadlessBackend backend({}, false, report);
  static Screen screen(backend);
  const int x = size > 0 ? data[0] * 3 - 64 : 0;
  const int y = size > 1 ? data[1] * 2 - 32 : 0;
  const SaveUnderFiles files(fuzz::folder());
  fuzz::writeFile(files.fileOf("help.rbg").filename().string(), {data, size});
  try {
    files.restore(screen, "help.rbg", x, y);
  } catch (const RuntimeError&) {
  }
  return 0;
}
