/*
 * Converts symbol pictures between text files of decimal numbers and image blocks. Reading goes
 * from text to 38 signed words, then to little-endian bytes, which the planar decoder turns into a
 * picture. Writing runs the other way and pads short pictures with zeros, so that the parser,
 * which insists on 38 numbers, can read the result.
 */
#include "chart/symbol_images.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/errors.h"
#include "common/stream_prefix.h"

namespace noctavel {

namespace {
constexpr std::size_t kSymbolBytes = 2 * kSymbolWords;

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::int16_t parseNumber(std::string_view token) {
  std::string_view digits = token;
  // from_chars takes a minus sign but no plus sign, so one leading plus is removed here.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole token must be consumed, and this is tested before the range: "40000x" is a type
  // mismatch, "40000" an overflow.
  if (digits.empty() || digits.front() == '+' || end != digits.data() + digits.size() ||
      error == std::errc::invalid_argument) {
    throw RuntimeError(ErrorCode::kTypeMismatch, "symbol file: \"" + std::string(token.substr(0, 20)) + "\" is not a number");
  }
  // The error code is needed besides the limits, because from_chars leaves value at 0 when the
  // number does not fit a long.
  if (error == std::errc::result_out_of_range || value < -32768 || value > 32767) {
    throw RuntimeError(ErrorCode::kOverflow, "symbol file: " + std::string(token.substr(0, 20)) + " exceeds 16 bits");
  }
  return static_cast<std::int16_t>(value);
}

std::array<std::uint8_t, kSymbolBytes> symbolBytes(const SymbolImage& image) {
  std::array<std::uint8_t, kSymbolBytes> bytes{};
  for (int i = 0; i < kSymbolWords; ++i) {
    // Going through unsigned keeps the bit pattern of negative words: -2 becomes 0xFFFE and is
    // stored as FE, FF.
    const auto word = static_cast<std::uint16_t>(image[i]);
    bytes[2 * i] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
  }
  return bytes;
}
}  // namespace

SymbolImage parseSymbolText(std::string_view text) {
  SymbolImage image{};
  int count = 0;
  std::size_t pos = 0;
  while (count < kSymbolWords) {
    while (pos < text.size() && isSeparator(text[pos])) ++pos;
    // A run of separators counts as one, so "1,,2" holds two numbers and no empty one between
    // them.
    if (pos == text.size()) {
      throw RuntimeError(ErrorCode::kReadPastEndOfFile,
                         "symbol file holds " + std::to_string(count) + " of its " + std::to_string(kSymbolWords) + " numbers");
    }
    std::size_t end = pos;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    image[count++] = parseNumber(text.substr(pos, end - pos));
    pos = end;
  }
  return image;
}

SymbolImage readSymbolFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(ErrorCode::kFileNotFound, "File not found: " + file.filename().string());
  // 38 numbers of at most six characters with their separators fit easily;
  // a longer file is read only as far as that.
  constexpr std::size_t kReadLimit = 1 << 16;
  return parseSymbolText(readStreamPrefix(in, kReadLimit));
}

ImageBlock symbolBlock(const SymbolImage& image) {
  const auto bytes = symbolBytes(image);
  // The decoder gets all 76 bytes, including any padding after the picture, and yields nothing
  // when the header asks for more than that.
  auto block = decodePlanar(bytes);
  if (!block) throw RuntimeError(ErrorCode::kCorruptFile, "symbol image larger than its 38 numbers");
  return *block;
}

std::string formatSymbolFile(const ImageBlock& block) {
  const std::vector<std::uint8_t> bytes = encodePlanar(block);
  if (bytes.size() > kSymbolBytes) throw RuntimeError(ErrorCode::kOverflow, "symbol picture larger than 38 numbers");
  std::vector<std::uint8_t> padded(bytes);
  padded.resize(kSymbolBytes, 0);
  std::string text;
  // Each row takes whole bytes in each of four planes. A width of 9 needs 2 bytes a plane, so 8
  // bytes or 4 words a row; 9 rows and the 2 header words make 38, with line ends after words 1,
  // 5, 9 and so on to 37. A width of 0 gives 0 words, which the test below must exclude before
  // taking the remainder.
  const int wordsPerRow = (block.width + 7) / 8 * 4 / 2;
  for (int i = 0; i < kSymbolWords; ++i) {
    const auto word = static_cast<std::int16_t>(padded[2 * i] | padded[2 * i + 1] << 8);
    text += std::to_string(word);
    // Header words on the first line, then one line per pixel row.
    const bool lineEnd = i == 1 || i == kSymbolWords - 1 || (i > 1 && wordsPerRow > 0 && (i - 1) % wordsPerRow == 0);
    text += lineEnd ? "\r\n" : ",";
  }
  return text;
}

}  // namespace noctavel
