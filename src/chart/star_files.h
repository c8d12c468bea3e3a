#pragma once
// The faint-star files and the positioned walks through them.
//
// "sao.dat" holds the whole sky in ascending right ascension; its index
// "saoindex.rnd" gives, for bins of 24 / 6283.1852 hours, a record to walk on
// from. "saonorth.dat" and "saosouth.dat" hold the stars within 35 degrees of
// each pole, in order of distance from it; their indexes ("saonorth.idx",
// "saosouth.idx") give a record for every half-degree band of polar distance.
// Index files are 32-bit little-endian record numbers, numbered from 1.
// "saobands.idx" (chart/star_band_index.h) lists the records of "sao.dat" by
// band of declination, for walks that reach only part of the sky.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <queue>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/record_file.h"
#include "chart/star_band_index.h"
#include "chart/sao_star_record.h"
#include "common/working_directory.h"

namespace noctavel {

enum class StarFileSet { WholeSky, NorthPolar, SouthPolar };

// The polar files for a chart declination: northern above 0, else southern.
StarFileSet polarStarFilesFor(float chartDec);

struct StarFileNames {
  std::string_view stars;
  std::string_view index;
};
StarFileNames starFileNames(StarFileSet set);

inline constexpr double kRaBinsPerDay = 6283.1852;
inline constexpr int kRaIndexRecordsUsed = 6282;
inline constexpr double kPolarBandDegrees = 0.5;
inline constexpr double kPolarRegionDegrees = 35.0;

// The index record a right-ascension walk from `referenceRa` reads.
std::int64_t raIndexRecord(double referenceRa);
// Right ascension (hours) below which every star at or before the record
// named by index record k must lie.
double raIndexBound(std::int64_t k);

// The index record a polar walk from `startDec` reads.
std::int64_t polarIndexRecord(float startDec, StarFileSet set);
// Polar distance (degrees) below which every star before the record named by
// index record j must lie.
double polarIndexBound(std::int64_t j);

// The declinations (degrees) a walk must meet every star of; the whole range
// reads every record of the slice.
struct DecRange {
  double low = -90.0;
  double high = 90.0;
};

struct RaWalkStep {
  SaoStarRecord star;
  bool wrapped = false;  // the walk passed the end of the file before this star
};

class StarFiles {
public:
  StarFileSet set() const { return set_; }
  std::int64_t starCount() const { return stars_.recordCount(); }

  // Right-ascension walk (whole-sky files). Throws bad record number (63)
  // when the index names a record below 1. With a declination range, the
  // walk reads only the records of the bands of "saobands.idx" that the range
  // touches, in the file's order, and steps the same way otherwise: past the
  // last of them an empty record, then `wrapped` and on from record 2. A
  // record the index puts in a band it does not lie in is a corrupt file (87).
  void startRaWalk(double referenceRa, DecRange reach = {});
  RaWalkStep nextRaStar();

  // Star records read since the files were opened (positioning reads too).
  std::int64_t recordsRead() const { return recordsRead_; }

  // Polar walk (polar files): positions the file and returns its first star.
  SaoStarRecord startPolarWalk(float startDec);
  SaoStarRecord nextPolarStar();

private:
  friend StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set);
  StarFiles(StarFileSet set, RecordFile stars, RecordFile index, std::optional<StarBandIndex> bands);

  // One band of a banded walk: its entries not yet read, a few at a time.
  struct BandCursor {
    int band = 0;
    std::int64_t next = 0;  // entry
    std::int64_t end = 0;
    std::vector<std::uint32_t> chunk;
    std::size_t chunkAt = 0;
    std::int64_t lastRecord = 0;
  };
  using HeapItem = std::pair<std::uint32_t, std::size_t>;  // record number, cursor

  SaoStarRecord readStar(std::int64_t n);
  void positionBands(std::int64_t after);
  void pushNextOf(std::size_t cursor);
  SaoStarRecord nextBandRecord();
  std::int32_t readIndex(std::int64_t j);
  void requireSet(bool polar) const;

  StarFileSet set_;
  RecordFile stars_;
  RecordFile index_;
  std::int64_t lastRead_ = 0;  // record number of the last star read
  bool pastEnd_ = false;       // that read went past the last record
  std::int64_t recordsRead_ = 0;
  std::optional<StarBandIndex> bands_;
  bool banded_ = false;  // the walk under way reads by band
  std::vector<BandCursor> cursors_;
  std::priority_queue<HeapItem, std::vector<HeapItem>, std::greater<>> heap_;
};

// Star records read by every StarFiles of the process, for the benchmarks.
std::int64_t starRecordsReadInProcess();

// Opens a star file and its index in `directory` (the whole-sky file also
// its band index where there is one), names matched without regard to letter case. Throws
// RuntimeError: file not found (53), corrupt file (87) for a size that is
// not a whole number of records or a band index that does not fit its file.
StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set);

// The start-up check of "saobands.idx" against "sao.dat": present, whole,
// made for this file (its length and fingerprint). Throws RuntimeError
// naming the index: file not found (53), corrupt file (87).
void checkStarBandIndex(const WorkingDirectory& directory);

}  // namespace noctavel
