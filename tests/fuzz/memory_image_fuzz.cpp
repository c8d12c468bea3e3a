// Fuzz target: the memory-image picture reader, under both space limits
// the program keeps (telescope panel, planisphere halves).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "chart/planisphere.h"
#include "common/errors.h"
#include "scopes/memory_image.h"
#include "screen/framebuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  for (std::size_t limit : {noctavel::kPanelPictureLimit, noctavel::planisphere::kPictureLimit}) {
    try {
      const noctavel::ImageBlock picture = noctavel::decodeMemoryImage(bytes, limit);
      if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) std::abort();
      noctavel::Framebuffer screen;
      screen.putImage(380, 201, picture, noctavel::PutMode::Replace);
    } catch (const noctavel::RuntimeError&) {
    }
  }
  return 0;
}
