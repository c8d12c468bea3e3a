/*
 * Compares the file's present path, time and size with the stored ones and returns a reference
 * into the cache, so a later reload changes what that reference shows.
 */
#include "scopes/panel_picture_cache.h"

#include "common/errors.h"
#include "scopes/memory_image.h"

namespace noctavel {

const ImageBlock& panelPicture(PanelPictureCache& cache, const std::filesystem::path& file) {
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(file, error);
  // Skipped after a failed time query, because a successful size query would clear the error.
  const auto size = error ? 0 : std::filesystem::file_size(file, error);
  if (error) throw RuntimeError(ErrorCode::kFileNotFound, file.filename().string() + " cannot be read");
  if (cache.file != file || cache.modified != modified || cache.size != size) {
    // Read before the keys change: if this throws, the old keys still describe the old picture.
    cache.picture = readMemoryImage(file, kPanelPictureLimit);
    cache.file = file;
    cache.modified = modified;
    cache.size = size;
  }
  return cache.picture;
}

}  // namespace noctavel
