#pragma once
// Small helpers that lay out star and index files for the star-file tests.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "chart/sao_star_record.h"
#include "chart/star_band_index.h"
#include "support/test_files.h"

namespace noctavel::test_support {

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
    // Low byte first. Shifting the unsigned value keeps negative entries well defined: -1 becomes
    // four 0xFF bytes.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
  }
  writeBytes(file, bytes);
}

// The declination-band index of the whole-sky file `stars` as the build
// writes it: its fingerprint read from the records' bytes.
inline void writeBandIndexFile(const std::filesystem::path& file, const std::vector<SaoStarRecord>& stars) {
  const std::uint32_t fingerprint =
      starFileFingerprint(static_cast<std::int64_t>(stars.size()),
                          [&](std::int64_t n) { return encodeSaoRecord(stars[static_cast<std::size_t>(n - 1)]); });
  std::vector<std::int32_t> words;
  for (std::uint32_t word : starBandIndexWords(stars, fingerprint)) words.push_back(static_cast<std::int32_t>(word));
  writeIndexFile(file, words);
}

}  // namespace noctavel::test_support
