// Fuzz target: the comma-or-line field reader and the set-up file reader.
#include <cstdint>
#include <string>

#include "common/field_reader.h"
#include "common/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  noctavel::FieldReader reader(content, "fuzz");
  try {
    // Alternate text and number fields the way the set-up files do.
    for (int i = 0; i < 200; ++i) {
      if (i % 3 == 2) reader.readNumber();
      else reader.readText();
    }
  } catch (const noctavel::RuntimeError&) {
  }
  return 0;
}
