/*
 * Replaces a file by way of a sibling with ".partial" added to its name, removing that sibling on
 * failure.
 */
#include "atomic_file.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace noctavel::extract {

void writeFileWhole(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out buffered write errors before the rename; a failed open ends here as
    // well, since the stream is already in a failed state.
    if (!stream.flush()) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      throw std::runtime_error("cannot write " + file.string());
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace noctavel::extract
