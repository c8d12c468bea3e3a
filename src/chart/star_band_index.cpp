#include "chart/star_band_index.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "common/errors.h"

namespace noctavel {

namespace {

constexpr int kFingerprintSamples = 64;

std::uint32_t fnv(std::uint32_t hash, std::uint8_t byte) { return (hash ^ byte) * 16777619u; }

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
  throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + " " + why);
}

}  // namespace

std::uint32_t indexWordAt(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::vector<std::uint32_t> recordListIndexWords(std::uint32_t magic, std::uint32_t bandWord, std::size_t records,
                                                std::uint32_t fingerprint,
                                                const std::vector<std::vector<std::uint32_t>>& cells) {
  std::vector<std::uint32_t> words = {magic, bandWord, static_cast<std::uint32_t>(records), fingerprint};
  std::uint32_t offset = 0;
  for (const auto& cell : cells) {
    words.push_back(offset);
    offset += static_cast<std::uint32_t>(cell.size());
  }
  words.push_back(offset);
  for (const auto& cell : cells) words.insert(words.end(), cell.begin(), cell.end());
  return words;
}

void readIndexWords(const PositionedFile& in, const std::filesystem::path& file, std::int64_t word,
                    std::span<std::uint32_t> out) {
  std::vector<std::uint8_t> bytes(out.size() * 4);
  if (in.readAt(word * 4, bytes) != bytes.size()) {
    throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + file.filename().string());
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = indexWordAt(&bytes[i * 4]);
}

std::uint32_t readRecordListHeader(const PositionedFile& in, const std::filesystem::path& file, std::uint32_t magic,
                                   std::uint32_t bandWord, std::int64_t cells, std::int64_t starRecords,
                                   std::string_view kind) {
  if (!in.isOpen()) throw RuntimeError(ErrorCode::kFileNotFound, file.filename().string() + " cannot be opened");
  std::error_code error;
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
  if (error) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read the size of " + file.filename().string());
  std::array<std::uint8_t, kStarBandHeaderWords * 4> header{};
  if (in.readAt(0, header) != header.size()) refuse(file, "is short");
  if (indexWordAt(&header[0]) != magic || indexWordAt(&header[4]) != bandWord) {
    refuse(file, "is not a " + std::string(kind));
  }
  if (static_cast<std::int64_t>(indexWordAt(&header[8])) != starRecords) {
    refuse(file, "does not agree with its star file (" + std::to_string(indexWordAt(&header[8])) + " records, not " +
                     std::to_string(starRecords) + ")");
  }
  const std::int64_t expected = (static_cast<std::int64_t>(kStarBandHeaderWords) + cells + 1 + starRecords) * 4;
  if (size < expected) refuse(file, "is short");
  if (size > expected) refuse(file, "is longer than its star file needs");
  return indexWordAt(&header[12]);
}

std::uint32_t starFileFingerprint(std::int64_t count,
                                  const std::function<std::array<std::uint8_t, kSaoRecordSize>(std::int64_t)>& recordAt) {
  std::uint32_t hash = 2166136261u;
  for (int i = 0; i < 8; ++i) hash = fnv(hash, static_cast<std::uint8_t>(static_cast<std::uint64_t>(count) >> (8 * i)));
  if (count < 1) return hash;
  for (int i = 0; i < kFingerprintSamples; ++i) {
    const std::int64_t n = 1 + i * (count - 1) / (kFingerprintSamples - 1);
    for (const std::uint8_t byte : recordAt(n)) hash = fnv(hash, byte);
  }
  return hash;
}

std::uint32_t starFileFingerprint(const std::filesystem::path& starFile) {
  std::error_code error;
  const auto size = std::filesystem::file_size(starFile, error);
  const PositionedFile in(starFile);
  if (error || !in.isOpen()) throw RuntimeError(ErrorCode::kFileNotFound, starFile.filename().string() + " cannot be opened");
  const auto count = static_cast<std::int64_t>(size / kSaoRecordSize);
  return starFileFingerprint(count, [&](std::int64_t n) {
    std::array<std::uint8_t, kSaoRecordSize> bytes{};
    if (in.readAt((n - 1) * static_cast<std::int64_t>(kSaoRecordSize), bytes) != bytes.size()) {
      throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + starFile.filename().string());
    }
    return bytes;
  });
}

std::vector<std::uint32_t> starBandIndexWords(std::span<const SaoStarRecord> records, std::uint32_t fingerprint) {
  std::vector<std::vector<std::uint32_t>> bands(kDecBandCount);
  for (std::size_t i = 0; i < records.size(); ++i) {
    bands[static_cast<std::size_t>(declinationBand(records[i].declinationDegrees()))].push_back(
        static_cast<std::uint32_t>(i + 1));
  }
  return recordListIndexWords(kStarBandMagic, static_cast<std::uint32_t>(kDecBandCount), records.size(), fingerprint,
                              bands);
}

StarBandIndex::StarBandIndex(const std::filesystem::path& file, std::int64_t starRecords)
    : file_(file), starRecords_(starRecords) {
  in_ = PositionedFile(file);
  fingerprint_ = readRecordListHeader(in_, file, kStarBandMagic, static_cast<std::uint32_t>(kDecBandCount),
                                      kDecBandCount, starRecords, "declination-band index");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kDecBandCount + 1) * 4);
  if (in_.readAt(static_cast<std::int64_t>(kStarBandHeaderWords) * 4, bytes) != bytes.size()) refuse(file, "is short");
  offsets_.resize(kDecBandCount + 1);
  for (int b = 0; b <= kDecBandCount; ++b) {
    offsets_[static_cast<std::size_t>(b)] = indexWordAt(&bytes[static_cast<std::size_t>(b) * 4]);
    if (b > 0 && offsets_[static_cast<std::size_t>(b)] < offsets_[static_cast<std::size_t>(b) - 1]) {
      refuse(file, "has bands out of order");
    }
  }
  if (offsets_.front() != 0 || offsets_.back() != starRecords) refuse(file, "does not cover its star file");
}

void StarBandIndex::readEntries(std::int64_t first, std::span<std::uint32_t> out) {
  const std::int64_t base = static_cast<std::int64_t>(kStarBandHeaderWords) + kDecBandCount + 1;
  readIndexWords(in_, file_, base + first, out);
}

std::uint32_t StarBandIndex::entry(std::int64_t i) {
  std::uint32_t value = 0;
  readEntries(i, std::span<std::uint32_t>(&value, 1));
  return value;
}

std::int64_t StarBandIndex::firstAbove(int band, std::int64_t record, EntrySpan* read) {
  std::int64_t low = bandBegin(band), high = bandEnd(band);
  if (record < 1) return low;  // every entry names a record from 1 on
  const auto value = static_cast<std::uint32_t>(std::min<std::int64_t>(record, UINT32_MAX));
  EntrySpan kept;
  EntrySpan& span = read ? *read : kept;
  const auto search = [&](std::int64_t from, std::int64_t size) {
    span.first = from;
    span.entries.resize(static_cast<std::size_t>(size));
    readEntries(from, span.entries);
    return from + (std::upper_bound(span.entries.begin(), span.entries.end(), value) - span.entries.begin());
  };
  // Halved by single reads down to a span read at once.
  constexpr std::int64_t kSpan = 512;
  // A band's records lie all along the file, in about even steps: first a
  // span about where the record's share of the file puts it, which holds
  // the entry most times (a walk taken up part of the way along finds its
  // place in each of a few hundred bands).
  if (high - low > kSpan && starRecords_ > 0) {
    const double share = std::clamp(static_cast<double>(record) / static_cast<double>(starRecords_), 0.0, 1.0);
    const auto guess = low + static_cast<std::int64_t>(share * static_cast<double>(high - low));
    const std::int64_t from = std::clamp(guess - kSpan / 2, low, high - kSpan);
    const std::int64_t found = search(from, kSpan);
    if (value < span.entries.front()) {
      if (from == low) return found;
      high = from;
    } else if (value >= span.entries.back()) {
      low = from + kSpan;
    } else {
      return found;
    }
  }
  while (high - low > kSpan) {
    const std::int64_t middle = low + (high - low) / 2;
    if (static_cast<std::int64_t>(entry(middle)) > record) high = middle;
    else low = middle + 1;
  }
  return search(low, high - low);
}

}  // namespace noctavel
