#pragma once
// The sector indexes of the polar star files: "saonorth.sec" and
// "saosouth.sec" list, for each cell of a quarter-degree band of polar
// distance and a sector of right ascension within it, the record numbers of
// the file's records in that cell in ascending order, so that a polar walk
// can read only the cells its field reaches and still meet their stars in
// the file's order. A band of polar distance p holds polarSectorCount(band)
// sectors, about a quarter of a degree of the sky each, so that every cell
// is about as large as the next.
//
// Layout, 32-bit little-endian words:
//   [0] "NVPS"  [1] band count B  [2] record count N of the star file
//   [3] fingerprint of the star file (starFileFingerprint)
//   [4 .. 4+C]  C+1 offsets, C the cells of all bands, band by band and by
//               sector within a band: cell c's entries are entries
//               offset[c] .. offset[c+1]-1, offset[0] = 0, offset[C] = N
//   [5+C ..]    N entries: record numbers, numbered from 1
// The file is exactly (5 + C + N) words long.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "chart/sao_star_record.h"
#include "common/positioned_file.h"

namespace noctavel {

inline constexpr std::uint32_t kPolarSectorMagic = 0x5350564e;  // "NVPS"
inline constexpr double kPolarSectorBandDegrees = 0.25;
inline constexpr int kPolarSectorBands = 140;  // 35 degrees from the pole

// The sectors of band `band` and the cells before it.
int polarSectorCount(int band);
std::int64_t polarCellsBefore(int band);
std::int64_t polarCellCount();

// The band of a polar distance (degrees), beyond the last band the last one;
// the sector of a right ascension (hours) within a band.
int polarSectorBand(double polarDistance);
int polarSector(int band, double ra);

// The cell of a record of the polar file of the `north` pole.
std::int64_t polarCellOf(const SaoStarRecord& star, bool north);

// The words of the index of `records` (a polar file's records, record 1 first).
std::vector<std::uint32_t> polarSectorIndexWords(std::span<const SaoStarRecord> records, bool north,
                                                 std::uint32_t fingerprint);

class PolarSectorIndex {
public:
  // Opens the index and checks its layout against a star file of
  // `starRecords` records: throws RuntimeError corrupt file (87) naming the
  // index for a file that is short, long, of another kind, or made for a
  // file of another length; file not found (53) when it cannot be opened.
  PolarSectorIndex(const std::filesystem::path& file, std::int64_t starRecords);

  const std::filesystem::path& file() const { return file_; }
  std::uint32_t fingerprint() const { return fingerprint_; }

  // The offsets of cells first .. last (inclusive) and of the cell after
  // them: cell first+i holds entries out[i] .. out[i+1]-1. Throws corrupt
  // file (87) for offsets out of order or beyond the entries.
  std::vector<std::uint32_t> cellOffsets(std::int64_t firstCell, std::int64_t lastCell);
  // Entries first .. first+out.size()-1 into `out`.
  void readEntries(std::int64_t first, std::span<std::uint32_t> out);

private:
  void readWords(std::int64_t word, std::span<std::uint32_t> out);

  std::filesystem::path file_;
  PositionedFile in_;
  std::int64_t records_ = 0;
  std::uint32_t fingerprint_ = 0;
};

}  // namespace noctavel
