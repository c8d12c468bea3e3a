// Fuzz target: the deep-sky symbol file reader and the picture it makes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chart/symbol_images.h"
#include "common/errors.h"
#include "screen/framebuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const noctavel::ImageBlock symbol = noctavel::symbolBlock(noctavel::parseSymbolText(text));
    // The count is checked before drawing, because putImage is handed the picture with these
    // dimensions.
    if (symbol.pixels.size() != static_cast<std::size_t>(symbol.width) * symbol.height) std::abort();
    noctavel::Framebuffer screen;
    // From this corner 194 columns and 224 rows remain, so a larger symbol would reach past the
    // screen edge.
    screen.putImage(446, 256, symbol, noctavel::PutMode::Overlay);
  } catch (const noctavel::RuntimeError&) {
  }
  return 0;
}
