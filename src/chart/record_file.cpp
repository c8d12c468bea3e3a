#include "chart/record_file.h"

#include <algorithm>
#include <system_error>

#include "common/errors.h"

namespace noctavel {

RecordFile::RecordFile(const std::filesystem::path& file, std::size_t recordSize)
    : file_(file), recordSize_(recordSize) {
  in_ = PositionedFile(file);
  if (!in_.isOpen()) throw RuntimeError(ErrorCode::kFileNotFound, "cannot open " + file.string());
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read the size of " + file.string());
  if (size % recordSize != 0) {
    throw RuntimeError(ErrorCode::kCorruptFile,
                       file.string() + " is not a whole number of " + std::to_string(recordSize) + "-byte records");
  }
  count_ = static_cast<std::int64_t>(size / recordSize);
}

void RecordFile::loadBlock(std::int64_t first) {
  blockFirst_ = 0;
  blockCount_ = std::min(kBlockRecords, count_ - first + 1);
  block_.resize(static_cast<std::size_t>(blockCount_) * recordSize_);
  if (in_.readAt((first - 1) * static_cast<std::int64_t>(recordSize_), block_) != block_.size()) {
    // The file shrank since it was opened.
    throw RuntimeError(ErrorCode::kDeviceIoError,
                       "cannot read record " + std::to_string(first) + " of " + file_.string());
  }
  blockFirst_ = first;
}

const std::uint8_t* RecordFile::recordBytes(std::int64_t n) {
  if (n < 1 || n > count_) return nullptr;
  // The block starts at the requested record, so walking backwards out of it reloads at every
  // step.
  if (blockFirst_ == 0 || n < blockFirst_ || n >= blockFirst_ + blockCount_) loadBlock(n);
  return block_.data() + static_cast<std::size_t>(n - blockFirst_) * recordSize_;
}

bool RecordFile::read(std::int64_t n, std::span<std::uint8_t> out) {
  if (out.size() != recordSize_) throw RuntimeError(ErrorCode::kIllegalFunctionCall, "record buffer of the wrong size");
  const std::uint8_t* bytes = recordBytes(n);
  if (bytes == nullptr) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return false;
  }
  std::copy_n(bytes, recordSize_, out.begin());
  return true;
}

}  // namespace noctavel
