#include "chart/record_file.h"

#include <algorithm>
#include <system_error>

#include "common/errors.h"

namespace noctavel {

RecordFile::RecordFile(const std::filesystem::path& file, std::size_t recordSize)
    : file_(file), recordSize_(recordSize) {
  in_.open(file, std::ios::binary);
  if (!in_) throw RuntimeError(ErrorCode::kFileNotFound, "cannot open " + file.string());
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read the size of " + file.string());
  if (size % recordSize != 0) {
    throw RuntimeError(ErrorCode::kCorruptFile,
                       file.string() + " is not a whole number of " + std::to_string(recordSize) + "-byte records");
  }
  count_ = static_cast<std::int64_t>(size / recordSize);
  nextInStream_ = 1;
}

bool RecordFile::read(std::int64_t n, std::span<std::uint8_t> out) {
  if (out.size() != recordSize_) throw RuntimeError(ErrorCode::kIllegalFunctionCall, "record buffer of the wrong size");
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (n < 1 || n > count_) return false;
  if (n != nextInStream_) {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>((n - 1) * static_cast<std::int64_t>(recordSize_)));
  }
  in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(recordSize_));
  if (in_.gcount() != static_cast<std::streamsize>(recordSize_)) {
    // The file shrank since it was opened.
    nextInStream_ = 0;
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read record " + std::to_string(n) + " of " + file_.string());
  }
  nextInStream_ = n + 1;
  return true;
}

}  // namespace noctavel
