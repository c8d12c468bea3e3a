// Fuzz target: the decoder of the zone files the extraction reads.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "zone_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    noctavel::extract::parseZoneFile(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.cat");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
