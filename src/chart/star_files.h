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
// band of declination, for walks that reach only part of the sky;
// "saonorth.sec" and "saosouth.sec" (chart/polar_sector_index.h) list the
// records of the polar files by band of polar distance and sector of right
// ascension, for polar walks about a field.

#include <cstdint>
#include <filesystem>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/record_file.h"
#include "chart/polar_sector_index.h"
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
  std::string_view cells;  // the band or sector index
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

// The field a polar walk must meet every star of, and where it ends: after
// the first record below `endDec` (descending) or above it. A radius of 90
// degrees or more reaches every record.
struct PolarWalkField {
  double centreRa = 0.0;   // hours
  double centreDec = 0.0;  // degrees
  double radius = 180.0;   // degrees
  bool descending = true;
  float endDec = 0.0f;
  // The steps' counts of records passed over are wanted: the walk then finds
  // exactly where the plain walk ends (otherwise only whether a record of
  // the field's cells is the last it reads).
  bool countsPassed = true;

  bool endsAfter(double dec) const { return descending ? dec < endDec : dec > endDec; }
};

// A record of a polar walk and how many records of the file before it the
// walk passed over unread (records outside the field).
struct PolarWalkStep {
  SaoStarRecord star;
  std::int64_t passed = 0;
};

// How far a polar walk about a field goes: from its start record to about
// `end`, reading about `reads` records.
struct PolarWalkExtent {
  std::int64_t start = 1;
  std::int64_t end = 1;
  std::int64_t reads = 0;
};

struct RaWalkStep {
  SaoStarRecord star;
  bool wrapped = false;  // the walk passed the end of the file before this star
};

class StarFiles {
public:
  // Walks taken up part of the way along start after multiples of this.
  static constexpr std::int64_t kWalkPieceRecords = 4096;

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

  // The record the index names for a walk from `referenceRa` (below 1 for a
  // damaged index), without starting one.
  std::int64_t raWalkStartRecord(double referenceRa);
  // A right-ascension walk taken up part of the way along: positioned as the
  // walk from `startRaWalk` is once it has read every record of its bands up
  // to `after` and none beyond (its first record the first above `after`).
  // Throws what positioning there meets.
  void resumeRaWalkAfter(std::int64_t after, DecRange reach = {});
  // Whether the walk's next record (nextRaStar) lies above `last`, found
  // without reading it; a wrap lies above every record. Where the walk
  // stands at a multiple of kWalkPieceRecords with every record up to it
  // read, its whole state is the band positions below.
  bool nextRaRecordAbove(std::int64_t last) const;
  // Record number of the last star read.
  std::int64_t lastRecordRead() const { return lastRead_; }
  // Where each band of the walk stands: its next record and the entry after
  // it (for the plain walk, the last record read), so that two walks can be
  // found to be in the same place.
  std::vector<std::int64_t> raWalkPlace() const;

  // Records of the whole-sky file in the declination bands `reach` touches
  // (every record without a band index).
  std::int64_t recordsWithin(DecRange reach) const;

  // Star records read since the files were opened (positioning reads too).
  std::int64_t recordsRead() const { return recordsRead_; }
  // A walk on a thread of its own adds its reads to the process's count
  // once it is done (reportReads), not one by one: two walks counting into
  // one shared counter at once would slow each other down.
  void countReadsInBulk() { countsInBulk_ = true; }
  void reportReads();

  // Polar walk (polar files): positions the file and returns its first star.
  SaoStarRecord startPolarWalk(float startDec);
  SaoStarRecord nextPolarStar();

  // The polar walk about a field. With the sector index it reads only the
  // records of the cells the field reaches, and of the others only those
  // that find where the plain walk ends: the steps are the plain walk's
  // records (its record past the end of the file included) that lie in the
  // field's cells, then the record that ends it, each with the count of the
  // plain walk's records before it that it passed over. The plain walk ends
  // at the first record of the file, from its start, that ends the field's
  // walk or reads empty; the files are in order of polar distance, so one
  // search finds it. Without the index, or for a walk away from the file's
  // pole (which ends at its first record or not at all), or where the
  // field's cells hold more than half of the records from the walk's start
  // to its end band, each record is a step. A record the
  // index puts in a cell it does not lie in is a corrupt file (87).
  PolarWalkStep startPolarWalk(float startDec, const PolarWalkField& field);
  PolarWalkStep nextPolarStep();

  // Where the walk about a field starts and about how far it reads (the
  // record the ring walk's end band ends at), and the records it reads on
  // the way (its cells', or every one of the ring): for cutting it into
  // pieces. Reads the index as startPolarWalk does and throws what it does.
  PolarWalkExtent polarWalkExtent(float startDec, const PolarWalkField& field);
  // The walk about a field taken up part of the way along: positioned as
  // the walk from startPolarWalk stands once it has taken its step at the
  // first record at or after `from` that it takes a step at (every record
  // of the ring walk; the field's cells' records), without reading it.
  // Returns that record, 0 where the walk has none there. Throws what
  // positioning there meets.
  std::int64_t resumePolarWalkAt(float startDec, const PolarWalkField& field, std::int64_t from);
  // Where the polar walk stands: its form, the record of its last step and
  // (read by cell) its next record, so that two walks can be found to be in
  // the same place.
  std::vector<std::int64_t> polarWalkPlace() const;
  // The record of the polar walk's last step.
  std::int64_t lastPolarStepRecord() const { return sectored_ ? polarWalked_ : lastRead_; }

private:
  friend StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set);
  StarFiles(StarFileSet set, RecordFile stars, RecordFile index, std::optional<StarBandIndex> bands,
            std::optional<PolarSectorIndex> sectors);

  // One band of a banded walk: its entries not yet read, a chunk at a time,
  // and the record its next entry names (0 when it has none).
  struct BandCursor {
    int band = 0;
    std::int64_t next = 0;  // entry
    std::int64_t end = 0;
    std::vector<std::uint32_t> chunk;
    std::size_t chunkAt = 0;
    std::int64_t lastRecord = 0;
    std::int64_t pending = 0;
  };
  // The records of the walk's bands in one stretch of the file, marked by
  // the cursors that name them, so that they come out in the file's order
  // without comparing the bands record by record.
  // The stretches are aligned on multiples of their size, so that a walk
  // taken up after such a multiple reads them as the whole walk does.
  static constexpr std::int64_t kWindowRecords = 4096;
  struct BandWindow {
    std::int64_t first = 0;
    std::array<std::uint64_t, kWindowRecords / 64> marked{};
    std::array<std::uint16_t, kWindowRecords> cursorOf{};
    std::size_t word = marked.size();  // the words before it are taken
  };

  struct CellRecord {
    std::uint32_t record = 0;
    std::uint32_t cell = 0;
  };

  SaoStarRecord readStar(std::int64_t n);
  // Cells first .. last (numbered over all bands) of one band.
  struct CellRange {
    int band = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
  };
  std::vector<CellRange> fieldCellRanges(const PolarWalkField& field) const;
  // How a polar walk about a field goes: its start record, and whether it
  // reads the field's cells (`ranges`) or the ring.
  struct PolarWalkPlan {
    std::int64_t start = 1;
    bool awayFromPole = false;
    bool sectored = false;
    std::vector<CellRange> ranges;
    std::int64_t ringEnd = 0;  // the last record of the end's band
    std::int64_t reads = 0;
  };
  PolarWalkPlan planPolarWalk(float startDec, const PolarWalkField& field);
  void gatherFieldCells(const std::vector<CellRange>& ranges, std::int64_t start);
  void gatherCells(std::int64_t firstCell, std::int64_t lastCell, std::int64_t start);
  bool endsPolarWalk(std::int64_t record);
  std::int64_t recordsBeforeBand(int band);
  PolarWalkStep sectorStep(std::int64_t record, const SaoStarRecord& star);
  void positionBands(std::int64_t after);
  void advanceCursor(std::size_t cursor);
  void fillWindow(std::int64_t first);
  // The lowest record a band of the walk names next; 0 when none has one.
  std::int64_t lowestPendingRecord() const;
  SaoStarRecord nextBandRecord();
  std::int32_t readIndex(std::int64_t j);
  void requireSet(bool polar) const;

  StarFileSet set_;
  RecordFile stars_;
  RecordFile index_;
  std::int64_t lastRead_ = 0;  // record number of the last star read
  bool pastEnd_ = false;       // that read went past the last record
  std::int64_t recordsRead_ = 0;
  bool countsInBulk_ = false;
  std::int64_t unreported_ = 0;
  std::optional<StarBandIndex> bands_;
  bool banded_ = false;  // the walk under way reads by band
  std::vector<BandCursor> cursors_;
  BandWindow window_;
  std::optional<PolarSectorIndex> sectors_;
  bool sectored_ = false;  // the polar walk under way reads by cell
  PolarWalkField polarField_;
  std::vector<CellRecord> fieldRecords_;  // of the field's cells, in record order
  std::size_t fieldAt_ = 0;
  std::int64_t polarWalked_ = 0;  // the plain walk's records up to here are behind
};

// Star records read by every StarFiles of the process, for the benchmarks.
std::int64_t starRecordsReadInProcess();

// Opens a star file and its index in `directory` (the whole-sky file also
// its band index, a polar file its sector index, where there is one), names
// matched without regard to letter case. Throws
// RuntimeError: file not found (53), corrupt file (87) for a size that is
// not a whole number of records or a band index that does not fit its file.
StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set);

// The start-up check of "saobands.idx" against "sao.dat": present, whole,
// made for this file (its length and fingerprint). Throws RuntimeError
// naming the index: file not found (53), corrupt file (87).
void checkStarBandIndex(const WorkingDirectory& directory);
// The same of "saonorth.sec" against "saonorth.dat" and of "saosouth.sec"
// against "saosouth.dat".
void checkPolarSectorIndexes(const WorkingDirectory& directory);

}  // namespace noctavel
