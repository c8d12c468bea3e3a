/*
 * Compresses the text of a table in memory as one gzip stream and then hands the bytes to the file
 * writer, so a compression error is thrown before the file is touched.
 */
#include "gzip_tsv_writer.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

#include "atomic_file.h"

namespace noctavel::extract {

namespace {
constexpr int kGzipWindowBits = 15 + 16;  // deflate window of 32 KiB, gzip wrapper
constexpr int kMemoryLevel = 9;

std::string gzipped(const std::string& text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("cannot start gzip compression");
  }
  // deflateBound gives the largest size the output can need, so the single deflate call with
  // Z_FINISH can end the stream.
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // The check comes after deflateEnd so that a failed compression also frees the stream's memory.
  if (result != Z_STREAM_END) throw std::runtime_error("gzip compression failed");
  return out;
}
}  // namespace

void writeGzipTsv(const std::filesystem::path& file, const TsvTable& table) {
  writeFileWhole(file, gzipped(tsvText(file, table)));
}

}  // namespace noctavel::extract
