/*
 * Loads a source table into memory in one piece and inflates it there when the extension is
 * exactly ".gz", so callers get the table's text either way.
 */
#include "gzip_text.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

#include "source_table.h"

namespace noctavel::resources {

namespace {

// Adding 16 to the largest window size, 15 bits, makes zlib accept only a gzip header, so raw
// deflate data is refused.
constexpr int kGzipWindowBits = 15 + 16;

std::string gunzipped(const std::string& bytes, const std::filesystem::path& file) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::runtime_error("cannot start reading " + file.string());
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string text;
  std::array<char, 1 << 16> buffer;
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = static_cast<uInt>(buffer.size());
    result = inflate(&stream, Z_NO_FLUSH);
    text.append(buffer.data(), buffer.size() - stream.avail_out);
    if (result == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream stops short
  }
  // Input left over after the stream's end also counts as failure, so two gzip members joined in
  // one file are rejected. The result is kept so that inflateEnd runs before the throw.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) throw std::runtime_error(file.string() + ": not a whole gzip stream");
  return text;
}

}  // namespace

std::string readTableText(const std::filesystem::path& file) {
  const std::string bytes = catalogue_build::readSourceBytes(file);
  return file.extension() == ".gz" ? gunzipped(bytes, file) : bytes;
}

}  // namespace noctavel::resources
