// Fuzz target: the headless script parser.
#include <cstdint>
#include <string_view>

#include "screen/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // ScriptError is the accepted answer to bad input; another exception escapes and ends the run.
  try {
    noctavel::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), "/fuzz");
  } catch (const noctavel::ScriptError&) {
  }
  return 0;
}
