#pragma once
// The telescope panel picture as last read, kept while the file on disk
// stays the same (every chart draws it twice).

#include <cstdint>
#include <filesystem>

#include "screen/image_block.h"

namespace noctavel {

struct PanelPictureCache {
  std::filesystem::path file;
  std::filesystem::file_time_type modified{};
  std::uintmax_t size = 0;
  ImageBlock picture;
};

// The picture of the memory-image file, read again only when its name, time
// or size changed. A missing file is file not found.
const ImageBlock& panelPicture(PanelPictureCache& cache, const std::filesystem::path& file);

}  // namespace noctavel
