#pragma once
// Read-only access to a file of fixed-size records numbered from 1.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "common/positioned_file.h"

namespace noctavel {

class RecordFile {
public:
  // Throws RuntimeError: file not found (53) when it cannot be opened,
  // corrupt file (87) when its size is not a whole number of records.
  RecordFile(const std::filesystem::path& file, std::size_t recordSize);

  std::int64_t recordCount() const { return count_; }

  // Reads record n into `out` (recordSize bytes). A record outside the file
  // reads as zero bytes and the result is false; nothing is read then.
  bool read(std::int64_t n, std::span<std::uint8_t> out);

  // The bytes of record n inside the read buffer, valid until the next call;
  // nullptr for a record outside the file.
  const std::uint8_t* recordBytes(std::int64_t n);

private:
  // Records are read in blocks, so that a walk costs one read per block; a
  // block holds a few degrees of right ascension of the whole-sky file.
  static constexpr std::int64_t kBlockRecords = 4096;

  void loadBlock(std::int64_t first);

  PositionedFile in_;
  std::filesystem::path file_;
  std::size_t recordSize_;
  std::int64_t count_ = 0;
  std::vector<std::uint8_t> block_;
  std::int64_t blockFirst_ = 0;  // record number of the block's first record; 0 none
  std::int64_t blockCount_ = 0;
};

}  // namespace noctavel
