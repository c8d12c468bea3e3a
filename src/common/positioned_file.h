#pragma once
// A file read at given offsets: one system call a read, and no stream buffer
// filled and thrown away when the next read is elsewhere in the file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace noctavel {

class PositionedFile {
public:
  PositionedFile() = default;
  // Opens the file for reading; isOpen() is false when it cannot be opened.
  explicit PositionedFile(const std::filesystem::path& file);
  PositionedFile(PositionedFile&& other) noexcept;
  PositionedFile& operator=(PositionedFile&& other) noexcept;
  PositionedFile(const PositionedFile&) = delete;
  PositionedFile& operator=(const PositionedFile&) = delete;
  ~PositionedFile();

  bool isOpen() const { return fd_ >= 0; }
  // Reads out.size() bytes from `offset` on; returns how many it read
  // (fewer at the end of the file or on an error; 0 when not open).
  std::size_t readAt(std::int64_t offset, std::span<std::uint8_t> out) const;

private:
  int fd_ = -1;
};

}  // namespace noctavel
