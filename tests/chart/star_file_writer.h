#pragma once
// Small helpers that lay out star and index files for the star-file tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "chart/sao_star_record.h"

namespace noctavel::test_support {

// A fresh directory under the system temporary directory, removed at the end.
class TempDir {
public:
  TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("noctavel-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeStarFile(const std::filesystem::path& file, const std::vector<SaoStarRecord>& stars) {
  std::vector<std::uint8_t> bytes;
  for (const auto& star : stars) {
    const auto record = encodeSaoRecord(star);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  writeBytes(file, bytes);
}

inline void writeIndexFile(const std::filesystem::path& file, const std::vector<std::int32_t>& records) {
  std::vector<std::uint8_t> bytes;
  for (std::int32_t value : records) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
  }
  writeBytes(file, bytes);
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace noctavel::test_support
