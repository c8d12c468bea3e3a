#pragma once
// The declination-band index of "sao.dat": "saobands.idx" lists, for each
// quarter-degree band of declination, the record numbers of the file's
// records in that band in ascending order, so that a right-ascension walk can
// read only the bands its field reaches and still meet their stars in the
// file's order.
//
// Layout, 32-bit little-endian words:
//   [0] "NVDB"  [1] band count T  [2] record count N of "sao.dat"
//   [3] fingerprint of "sao.dat" (starFileFingerprint)
//   [4 .. 4+T] T+1 offsets: band b's entries are entries offset[b] .. offset[b+1]-1,
//              offset[0] = 0, offset[T] = N (every record of the file is in one band)
//   [5+T ..]    N entries: record numbers, numbered from 1
// The file is exactly (5 + T + N) words long.

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/sao_star_record.h"
#include "common/positioned_file.h"

namespace noctavel {

inline constexpr std::string_view kStarBandIndexName = "saobands.idx";
inline constexpr std::uint32_t kStarBandMagic = 0x4244564e;  // "NVDB"
inline constexpr double kDecBandDegrees = 0.25;
inline constexpr int kDecBandCount = 720;
inline constexpr std::size_t kStarBandHeaderWords = 4;

// The band of a declination (degrees): 0 at the south pole, T-1 at the north.
inline int declinationBand(double dec) {
  const double band = std::floor((dec + 90.0) / kDecBandDegrees);
  if (!(band >= 0.0)) return 0;
  return band >= kDecBandCount ? kDecBandCount - 1 : static_cast<int>(band);
}

// A fingerprint of a star file of `count` records: the count and 64 records
// spread over the file, so that an index made for another file is told apart
// without reading the whole file. `recordAt(n)` gives record n's bytes.
std::uint32_t starFileFingerprint(std::int64_t count,
                                  const std::function<std::array<std::uint8_t, kSaoRecordSize>(std::int64_t)>& recordAt);
// The same, reading the records from the file.
std::uint32_t starFileFingerprint(const std::filesystem::path& starFile);

// The words of the index of `records` (the whole-sky file's records, record 1 first).
std::vector<std::uint32_t> starBandIndexWords(std::span<const SaoStarRecord> records, std::uint32_t fingerprint);

// The little-endian word at `bytes`.
std::uint32_t indexWordAt(const std::uint8_t* bytes);

// The words of a record-list index (the band index, a sector index): its
// header of `magic`, `bandWord`, the record count and `fingerprint`, then
// the offsets of `cells` and their entries, cell by cell.
std::vector<std::uint32_t> recordListIndexWords(std::uint32_t magic, std::uint32_t bandWord, std::size_t records,
                                                std::uint32_t fingerprint,
                                                const std::vector<std::vector<std::uint32_t>>& cells);

// Words word .. word+out.size()-1 of the index `file` opened in `in` into
// `out`: throws device I/O error (57) naming it when they cannot be read.
void readIndexWords(const PositionedFile& in, const std::filesystem::path& file, std::int64_t word,
                    std::span<std::uint32_t> out);

// Reads and checks the header of a record-list index (the band index, a
// sector index) opened in `in`: its magic and band words, the record count
// of its star file and a length of header, `cells` + 1 offsets and one entry
// a record. Returns the fingerprint it gives; throws as the indexes'
// constructors say, `kind` naming the index in "is not a <kind>".
std::uint32_t readRecordListHeader(const PositionedFile& in, const std::filesystem::path& file, std::uint32_t magic,
                                   std::uint32_t bandWord, std::int64_t cells, std::int64_t starRecords,
                                   std::string_view kind);

class StarBandIndex {
public:
  // Opens the index and checks its layout against a star file of
  // `starRecords` records: throws RuntimeError corrupt file (87) naming the
  // index for a file that is short, long, of another kind, or made for a file
  // of another length; file not found (53) when it cannot be opened.
  StarBandIndex(const std::filesystem::path& file, std::int64_t starRecords);

  const std::filesystem::path& file() const { return file_; }
  std::uint32_t fingerprint() const { return fingerprint_; }
  std::int64_t bandBegin(int band) const { return offsets_[static_cast<std::size_t>(band)]; }
  std::int64_t bandEnd(int band) const { return offsets_[static_cast<std::size_t>(band) + 1]; }

  // Entry i (0-based over the whole list).
  std::uint32_t entry(std::int64_t i);
  // Entries first .. first+out.size()-1 into `out`.
  void readEntries(std::int64_t first, std::span<std::uint32_t> out);
  // Entries read at once, from entry `first` on.
  struct EntrySpan {
    std::int64_t first = 0;
    std::vector<std::uint32_t> entries;
  };
  // The first entry of `band` naming a record above `record`; bandEnd when
  // none. The entries the search read last go into `read` (none for a
  // record below 1), for a walk to go on with.
  std::int64_t firstAbove(int band, std::int64_t record, EntrySpan* read = nullptr);

private:
  std::filesystem::path file_;
  PositionedFile in_;
  std::uint32_t fingerprint_ = 0;
  std::int64_t starRecords_ = 0;
  std::vector<std::int64_t> offsets_;
};

}  // namespace noctavel
