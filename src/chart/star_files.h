#pragma once
// The faint-star files and the positioned walks through them.
//
// "sao.dat" holds the whole sky in ascending right ascension; its index
// "saoindex.rnd" gives, for bins of 24 / 6283.1852 hours, a record to walk on
// from. "saonorth.dat" and "saosouth.dat" hold the stars within 35 degrees of
// each pole, in order of distance from it; their indexes ("saonorth.idx",
// "saosouth.idx") give a record for every half-degree band of polar distance.
// Index files are 32-bit little-endian record numbers, numbered from 1.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "chart/record_file.h"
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

struct RaWalkStep {
  SaoStarRecord star;
  bool wrapped = false;  // the walk passed the end of the file before this star
};

class StarFiles {
public:
  StarFileSet set() const { return set_; }
  std::int64_t starCount() const { return stars_.recordCount(); }

  // Right-ascension walk (whole-sky files). Throws bad record number (63)
  // when the index names a record below 1.
  void startRaWalk(double referenceRa);
  RaWalkStep nextRaStar();

  // Polar walk (polar files): positions the file and returns its first star.
  SaoStarRecord startPolarWalk(float startDec);
  SaoStarRecord nextPolarStar();

private:
  friend StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set);
  StarFiles(StarFileSet set, RecordFile stars, RecordFile index);

  SaoStarRecord readStar(std::int64_t n);
  std::int32_t readIndex(std::int64_t j);
  void requireSet(bool polar) const;

  StarFileSet set_;
  RecordFile stars_;
  RecordFile index_;
  std::int64_t lastRead_ = 0;  // record number of the last star read
  bool pastEnd_ = false;       // that read went past the last record
};

// Opens a star file and its index in `directory`, names matched without
// regard to letter case. Throws RuntimeError: file not found (53), corrupt
// file (87) for a size that is not a whole number of records.
StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set);

}  // namespace noctavel
