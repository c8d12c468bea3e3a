#include "chart/star_files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <numbers>
#include <string>
#include <system_error>
#include <utility>

#include "common/errors.h"

namespace noctavel {

namespace {
constexpr std::size_t kIndexRecordSize = 4;
std::atomic<std::int64_t> recordsReadInProcess = 0;  // walks run on several threads

// Nearest integer, halves to the even neighbour, as a record number; values
// beyond any file are held at a bound that still names no record.
std::int64_t roundToRecord(double value) {
  constexpr double kBeyondAnyFile = 1e15;
  // NaN is handled first because clamp would let it through; the clamp must precede the cast,
  // since converting a double outside the 64-bit range is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<std::int64_t>(std::nearbyint(std::clamp(value, -kBeyondAnyFile, kBeyondAnyFile)));
}

RecordFile openRecordFile(const WorkingDirectory& directory, std::string_view name, std::size_t recordSize) {
  const auto file = directory.find(name);
  if (!file) throw RuntimeError(ErrorCode::kFileNotFound, "File not found: " + std::string(name));
  return RecordFile(*file, recordSize);
}
// The ring walk instead of the cells' where the cells hold more than this
// share of the records the ring walk reads from its start to its end band.
constexpr double kPlainRingShare = 0.5;

// A band of the band index names a record it cannot hold there.
[[noreturn]] void bandNamesWrongRecord(int band, std::int64_t record) {
  throw RuntimeError(ErrorCode::kCorruptFile, std::string(kStarBandIndexName) + " does not agree with sao.dat: band " +
                                                  std::to_string(band) + " names record " + std::to_string(record));
}

}  // namespace

std::int64_t starRecordsReadInProcess() { return recordsReadInProcess.load(std::memory_order_relaxed); }

StarFileSet polarStarFilesFor(float chartDec) {
  return chartDec > 0 ? StarFileSet::NorthPolar : StarFileSet::SouthPolar;
}

StarFileNames starFileNames(StarFileSet set) {
  switch (set) {
    case StarFileSet::NorthPolar: return {"saonorth.dat", "saonorth.idx", "saonorth.sec"};
    case StarFileSet::SouthPolar: return {"saosouth.dat", "saosouth.idx", "saosouth.sec"};
    case StarFileSet::WholeSky: break;
  }
  return {"sao.dat", "saoindex.rnd", kStarBandIndexName};
}

// At 12 h the product is 3141.59, which rounds to 3142 and gives record 3141. Its raIndexBound is
// about 11.9996 h, so the step back by one keeps the bound below the reference. Close to 0 h the
// floor of 1 applies instead.
std::int64_t raIndexRecord(double referenceRa) {
  const std::int64_t k = roundToRecord(referenceRa * kRaBinsPerDay / 24.0) - 1;
  return k < 1 ? 1 : k;
}

double raIndexBound(std::int64_t k) { return (static_cast<double>(k) + 0.5) * 24.0 / kRaBinsPerDay; }

std::int64_t polarIndexRecord(float startDec, StarFileSet set) {
  // In the northern set a start at 80 degrees gives band 20 and so record 19, whose
  // polarIndexBound is 9.75 degrees, just inside the start's 10.
  float band = set == StarFileSet::NorthPolar ? (90.0f - startDec) / 0.5f : 90.0f - std::fabs(startDec) / 0.5f;
  if (!(band >= 2.0f)) band = 2.0f;  // also catches a start that is not a number
  return roundToRecord(band - 1.0f);
}

double polarIndexBound(std::int64_t j) { return (static_cast<double>(j) + 0.5) * kPolarBandDegrees; }

StarFiles::StarFiles(StarFileSet set, RecordFile stars, RecordFile index, std::optional<StarBandIndex> bands,
                     std::optional<PolarSectorIndex> sectors)
    : set_(set),
      stars_(std::move(stars)),
      index_(std::move(index)),
      bands_(std::move(bands)),
      sectors_(std::move(sectors)) {}

SaoStarRecord StarFiles::readStar(std::int64_t n) {
  ++recordsRead_;
  if (countsInBulk_) ++unreported_;
  else recordsReadInProcess.fetch_add(1, std::memory_order_relaxed);
  const std::uint8_t* bytes = stars_.recordBytes(n);
  pastEnd_ = bytes == nullptr;
  lastRead_ = n;
  return pastEnd_ ? SaoStarRecord{} : decodeSaoRecord(std::span<const std::uint8_t, kSaoRecordSize>(bytes, kSaoRecordSize));
}

std::int32_t StarFiles::readIndex(std::int64_t j) {
  std::array<std::uint8_t, kIndexRecordSize> bytes;
  index_.read(j, bytes);  // an index record past the end reads as 0
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

void StarFiles::requireSet(bool polar) const {
  if (polar != (set_ != StarFileSet::WholeSky)) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall,
                       polar ? "a polar walk needs the polar star files" : "a right-ascension walk needs sao.dat");
  }
}

void StarFiles::startRaWalk(double referenceRa, DecRange reach) {
  requireSet(false);
  const std::int64_t k = raIndexRecord(referenceRa);
  const std::int32_t start = readIndex(k);
  if (start < 1) {
    throw RuntimeError(ErrorCode::kBadRecordNumber,
                       "saoindex.rnd record " + std::to_string(k) + " names record " + std::to_string(start));
  }
  const int low = declinationBand(reach.low), high = declinationBand(reach.high);
  banded_ = bands_ && (low > 0 || high < kDecBandCount - 1);
  if (!banded_) {
    readStar(start);  // positions the walk; the star itself is not part of it
    return;
  }
  cursors_.clear();
  for (int band = low; band <= high; ++band) cursors_.emplace_back().band = band;
  // The walk goes on after the record the index names, as the plain walk does.
  pastEnd_ = start > stars_.recordCount();
  lastRead_ = start;
  if (!pastEnd_) positionBands(start);
}

std::int64_t StarFiles::raWalkStartRecord(double referenceRa) {
  requireSet(false);
  return readIndex(raIndexRecord(referenceRa));
}

void StarFiles::resumeRaWalkAfter(std::int64_t after, DecRange reach) {
  static_assert(kWalkPieceRecords % kWindowRecords == 0);
  requireSet(false);
  const int low = declinationBand(reach.low), high = declinationBand(reach.high);
  banded_ = bands_ && (low > 0 || high < kDecBandCount - 1);
  pastEnd_ = after > stars_.recordCount();
  lastRead_ = after;
  if (!banded_) return;
  cursors_.clear();
  for (int band = low; band <= high; ++band) cursors_.emplace_back().band = band;
  if (!pastEnd_) positionBands(after);
}

bool StarFiles::nextRaRecordAbove(std::int64_t last) const {
  if (pastEnd_) return true;
  if (!banded_) return lastRead_ + 1 > last;
  const BandWindow& window = window_;
  for (std::size_t w = window.word; w < window.marked.size(); ++w) {
    if (window.marked[w] != 0) {
      return window.first + static_cast<std::int64_t>(w * 64) + std::countr_zero(window.marked[w]) > last;
    }
  }
  const std::int64_t lowest = lowestPendingRecord();
  return lowest == 0 || lowest > last;
}

std::int64_t StarFiles::lowestPendingRecord() const {
  std::int64_t lowest = 0;
  for (const BandCursor& cursor : cursors_) {
    if (cursor.pending != 0 && (lowest == 0 || cursor.pending < lowest)) lowest = cursor.pending;
  }
  return lowest;
}

std::vector<std::int64_t> StarFiles::raWalkPlace() const {
  std::vector<std::int64_t> place{banded_ ? 1 : 0, pastEnd_ ? 1 : 0};
  if (!banded_) {
    place.push_back(lastRead_);
    return place;
  }
  for (const BandCursor& cursor : cursors_) {
    place.push_back(cursor.pending);
    place.push_back(cursor.next - static_cast<std::int64_t>(cursor.chunk.size() - cursor.chunkAt));
  }
  return place;
}

void StarFiles::reportReads() {
  recordsReadInProcess.fetch_add(unreported_, std::memory_order_relaxed);
  unreported_ = 0;
}

std::int64_t StarFiles::recordsWithin(DecRange reach) const {
  if (!bands_) return stars_.recordCount();
  return bands_->bandEnd(declinationBand(reach.high)) - bands_->bandBegin(declinationBand(reach.low));
}

void StarFiles::positionBands(std::int64_t after) {
  for (std::size_t i = 0; i < cursors_.size(); ++i) {
    BandCursor& cursor = cursors_[i];
    StarBandIndex::EntrySpan read;
    cursor.next = bands_->firstAbove(cursor.band, after, &read);
    cursor.end = bands_->bandEnd(cursor.band);
    cursor.chunk.clear();
    cursor.chunkAt = 0;
    // The search's last read holds the band's next entries already.
    const auto readCount = static_cast<std::int64_t>(read.entries.size());
    if (cursor.next >= read.first && cursor.next < read.first + readCount) {
      cursor.chunk = std::move(read.entries);
      cursor.chunkAt = static_cast<std::size_t>(cursor.next - read.first);
      cursor.next = read.first + readCount;
    }
    cursor.lastRecord = after;
    advanceCursor(i);
  }
  window_.word = window_.marked.size();
}

void StarFiles::advanceCursor(std::size_t i) {
  // Each band is read a chunk of entries at a time, so that a wide walk
  // over many bands costs one read per few hundred stars of each.
  constexpr std::int64_t kChunkEntries = 512;
  BandCursor& cursor = cursors_[i];
  cursor.pending = 0;
  if (cursor.chunkAt == cursor.chunk.size()) {
    const std::int64_t count = std::min(kChunkEntries, cursor.end - cursor.next);
    if (count <= 0) return;
    cursor.chunk.resize(static_cast<std::size_t>(count));
    bands_->readEntries(cursor.next, cursor.chunk);
    cursor.next += count;
    cursor.chunkAt = 0;
  }
  const std::uint32_t record = cursor.chunk[cursor.chunkAt++];
  if (record <= cursor.lastRecord || record > stars_.recordCount()) bandNamesWrongRecord(cursor.band, record);
  cursor.lastRecord = cursor.pending = record;
}

void StarFiles::fillWindow(std::int64_t first) {
  BandWindow& window = window_;
  window.first = first;
  window.marked.fill(0);
  window.word = 0;
  for (std::size_t i = 0; i < cursors_.size(); ++i) {
    BandCursor& cursor = cursors_[i];
    while (cursor.pending != 0 && cursor.pending < first + kWindowRecords) {
      const auto at = static_cast<std::size_t>(cursor.pending - first);
      const std::uint64_t bit = std::uint64_t{1} << (at % 64);
      if (window.marked[at / 64] & bit) bandNamesWrongRecord(cursor.band, cursor.pending);  // a record listed in two bands
      window.marked[at / 64] |= bit;
      window.cursorOf[at] = static_cast<std::uint16_t>(i);
      advanceCursor(i);
    }
  }
}

SaoStarRecord StarFiles::nextBandRecord() {
  BandWindow& window = window_;
  while (true) {
    for (; window.word < window.marked.size(); ++window.word) {
      std::uint64_t& word = window.marked[window.word];
      if (word == 0) continue;
      const auto at = window.word * 64 + static_cast<std::size_t>(std::countr_zero(word));
      word &= word - 1;
      const std::int64_t record = window.first + static_cast<std::int64_t>(at);
      const BandCursor& cursor = cursors_[window.cursorOf[at]];
      const SaoStarRecord star = readStar(record);
      if (declinationBand(star.declinationDegrees()) != cursor.band) {
        throw RuntimeError(ErrorCode::kCorruptFile, std::string(kStarBandIndexName) +
                                                        " does not agree with sao.dat: record " +
                                                        std::to_string(record) + " lies outside band " +
                                                        std::to_string(cursor.band));
      }
      return star;
    }
    // The next stretch starts at the lowest record a band names next.
    const std::int64_t lowest = lowestPendingRecord();
    if (lowest == 0) return readStar(stars_.recordCount() + 1);  // the empty record past the end
    fillWindow(lowest - (lowest - 1) % kWindowRecords);
  }
}

RaWalkStep StarFiles::nextRaStar() {
  requireSet(false);
  RaWalkStep step;
  if (banded_) {
    if (pastEnd_) {
      positionBands(1);  // as the plain walk's wrap: on from record 2
      step.wrapped = true;
    }
    step.star = nextBandRecord();
    return step;
  }
  if (pastEnd_) {
    readStar(1);  // positioning read of the wrap: the walk goes on at record 2
    step.wrapped = true;
  }
  step.star = readStar(lastRead_ + 1);
  return step;
}

SaoStarRecord StarFiles::startPolarWalk(float startDec) {
  requireSet(true);
  std::int32_t start = readIndex(polarIndexRecord(startDec, set_));
  if (start < 1) start = 1;
  return readStar(start);
}

SaoStarRecord StarFiles::nextPolarStar() {
  requireSet(true);
  return readStar(lastRead_ + 1);
}

StarFiles::PolarWalkPlan StarFiles::planPolarWalk(float startDec, const PolarWalkField& field) {
  requireSet(true);
  PolarWalkPlan plan;
  const std::int32_t start = readIndex(polarIndexRecord(startDec, set_));
  plan.start = start < 1 ? 1 : start;
  plan.reads = std::max<std::int64_t>(0, stars_.recordCount() - plan.start + 1);
  // A walk away from the file's pole (a field centre on the equator itself
  // reads the southern file northwards-first) ends at its first record or
  // not at all: it reads them one by one.
  if (!sectors_ || field.descending != (set_ == StarFileSet::NorthPolar)) {
    plan.awayFromPole = true;
    return plan;
  }
  plan.ranges = fieldCellRanges(field);
  // Where the field's cells hold most of what the ring walk reads,
  // collecting and sorting their entries costs more than the records it
  // skips: the ring walk is then the faster.
  std::int64_t inCells = 0;
  for (const CellRange& range : plan.ranges) {
    inCells += sectors_->cellOffsets(range.last, range.last).back() - sectors_->cellOffsets(range.first, range.first).front();
  }
  const double endDistance = field.descending ? 90.0 - field.endDec : 90.0 + field.endDec;
  plan.ringEnd = recordsBeforeBand(polarSectorBand(endDistance) + 1);
  const std::int64_t ringRecords = plan.ringEnd - (plan.start - 1);
  plan.sectored = !(static_cast<double>(inCells) > kPlainRingShare * static_cast<double>(ringRecords));
  plan.reads = plan.sectored ? inCells : std::max<std::int64_t>(0, ringRecords);
  return plan;
}

PolarWalkStep StarFiles::startPolarWalk(float startDec, const PolarWalkField& field) {
  sectored_ = false;
  const PolarWalkPlan plan = planPolarWalk(startDec, field);
  if (!plan.sectored) return {readStar(plan.start), 0};
  sectored_ = true;
  polarField_ = field;
  gatherFieldCells(plan.ranges, plan.start);
  polarWalked_ = plan.start - 1;
  return nextPolarStep();
}

PolarWalkExtent StarFiles::polarWalkExtent(float startDec, const PolarWalkField& field) {
  const PolarWalkPlan plan = planPolarWalk(startDec, field);
  // A walk away from the pole ends at its first record, unless the field
  // reaches beyond the whole file: counted as the one record.
  if (plan.awayFromPole) return {plan.start, plan.start, 1};
  return {plan.start, std::max(plan.start, plan.ringEnd), plan.reads};
}

std::int64_t StarFiles::resumePolarWalkAt(float startDec, const PolarWalkField& field, std::int64_t from) {
  sectored_ = false;
  const PolarWalkPlan plan = planPolarWalk(startDec, field);
  from = std::max(from, plan.start);
  if (!plan.sectored) {
    if (from > stars_.recordCount()) return 0;
    lastRead_ = from;  // as if read: the next step reads the record after it
    pastEnd_ = false;
    return from;
  }
  sectored_ = true;
  polarField_ = field;
  gatherFieldCells(plan.ranges, from);
  if (fieldRecords_.empty()) return 0;
  polarWalked_ = fieldRecords_.front().record;
  fieldAt_ = 1;
  return polarWalked_;
}

std::vector<std::int64_t> StarFiles::polarWalkPlace() const {
  if (!sectored_) return {0, lastPolarStepRecord()};
  std::size_t next = fieldAt_;
  while (next < fieldRecords_.size() && fieldRecords_[next].record <= polarWalked_) ++next;
  return {1, lastPolarStepRecord(), next < fieldRecords_.size() ? static_cast<std::int64_t>(fieldRecords_[next].record) : 0};
}

std::vector<StarFiles::CellRange> StarFiles::fieldCellRanges(const PolarWalkField& field) const {
  std::vector<CellRange> ranges;
  const bool north = set_ == StarFileSet::NorthPolar;
  const double distance = north ? 90.0 - field.centreDec : 90.0 + field.centreDec;
  const double radius = field.radius;
  const int firstBand = polarSectorBand(std::max(distance - radius, 0.0));
  const int lastBand = polarSectorBand(distance + radius);
  // The cap's right ascensions: within asin(sin r / sin p) of the centre's,
  // all of them where the cap holds the pole.
  const double radians = std::numbers::pi / 180.0;
  double halfWidth = 12.0;  // hours
  if (radius < 90.0 && distance > radius && distance < 180.0 - radius) {
    halfWidth = std::asin(std::min(1.0, std::sin(radius * radians) / std::sin(distance * radians))) / radians / 15.0;
  }
  double from = std::fmod(field.centreRa - halfWidth, 24.0);
  if (from < 0.0) from += 24.0;
  const double to = from + 2.0 * halfWidth;
  for (int band = firstBand; band <= lastBand; ++band) {
    const int count = polarSectorCount(band);
    const std::int64_t before = polarCellsBefore(band);
    const auto add = [&](int first, int last) { ranges.push_back({band, before + first, before + last}); };
    if (!(to - from < 24.0) || !std::isfinite(from)) {
      add(0, count - 1);
    } else if (to < 24.0) {
      add(polarSector(band, from), polarSector(band, to));
    } else {
      const int first = polarSector(band, from), last = polarSector(band, to - 24.0);
      if (last >= first) {
        add(0, count - 1);
      } else {
        add(0, last);
        add(first, count - 1);
      }
    }
  }
  return ranges;
}

void StarFiles::gatherFieldCells(const std::vector<CellRange>& ranges, std::int64_t start) {
  fieldRecords_.clear();
  fieldAt_ = 0;
  const auto byRecord = [](const CellRecord& a, const CellRecord& b) { return a.record < b.record; };
  for (std::size_t r = 0; r < ranges.size();) {
    const std::size_t bandFirst = fieldRecords_.size();
    const int band = ranges[r].band;
    for (; r < ranges.size() && ranges[r].band == band; ++r) gatherCells(ranges[r].first, ranges[r].last, start);
    std::sort(fieldRecords_.begin() + static_cast<std::ptrdiff_t>(bandFirst), fieldRecords_.end(), byRecord);
  }
  // The bands follow one another in the file; a file out of that order
  // still walks in record order.
  if (!std::is_sorted(fieldRecords_.begin(), fieldRecords_.end(), byRecord)) {
    std::sort(fieldRecords_.begin(), fieldRecords_.end(), byRecord);
  }
}

void StarFiles::gatherCells(std::int64_t firstCell, std::int64_t lastCell, std::int64_t start) {
  const std::vector<std::uint32_t> offsets = sectors_->cellOffsets(firstCell, lastCell);
  std::vector<std::uint32_t> entries(offsets.back() - offsets.front());
  if (entries.empty()) return;
  sectors_->readEntries(offsets.front(), entries);
  std::size_t cell = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    while (offsets.front() + i >= offsets[cell + 1]) ++cell;
    if (entries[i] >= start) {
      fieldRecords_.push_back({entries[i], static_cast<std::uint32_t>(firstCell + static_cast<std::int64_t>(cell))});
    }
  }
}

std::int64_t StarFiles::recordsBeforeBand(int band) {
  if (band <= 0) return 0;
  if (band >= kPolarSectorBands) return stars_.recordCount();
  const std::int64_t cell = polarCellsBefore(band);
  return sectors_->cellOffsets(cell, cell).front();
}

bool StarFiles::endsPolarWalk(std::int64_t record) {
  if (record > stars_.recordCount()) return true;
  const SaoStarRecord star = readStar(record);
  return star == SaoStarRecord{} || polarField_.endsAfter(star.declinationDegrees());
}

PolarWalkStep StarFiles::sectorStep(std::int64_t record, const SaoStarRecord& star) {
  if (fieldAt_ < fieldRecords_.size() && fieldRecords_[fieldAt_].record == record) {
    if (polarCellOf(star, set_ == StarFileSet::NorthPolar) != fieldRecords_[fieldAt_].cell) {
      throw RuntimeError(ErrorCode::kCorruptFile, std::string(starFileNames(set_).cells) + " does not agree with " +
                                                      std::string(starFileNames(set_).stars) + ": record " +
                                                      std::to_string(record) + " lies outside cell " +
                                                      std::to_string(fieldRecords_[fieldAt_].cell));
    }
    ++fieldAt_;
  }
  const PolarWalkStep step{star, record - polarWalked_ - 1};
  polarWalked_ = record;
  return step;
}

PolarWalkStep StarFiles::nextPolarStep() {
  requireSet(true);
  if (!sectored_) return {readStar(lastRead_ + 1), 0};
  const std::int64_t count = stars_.recordCount();
  while (fieldAt_ < fieldRecords_.size() && fieldRecords_[fieldAt_].record <= polarWalked_) ++fieldAt_;
  const std::int64_t next = fieldAt_ < fieldRecords_.size() ? fieldRecords_[fieldAt_].record : count + 1;
  if (next <= count) {
    const SaoStarRecord star = readStar(next);
    if (!(star == SaoStarRecord{}) && !polarField_.endsAfter(star.declinationDegrees())) return sectorStep(next, star);
  }
  // The plain walk ends at `next` or before it: at the first record after
  // the last step that ends it.
  std::int64_t low = polarWalked_ + 1, high = next;
  if (!polarField_.countsPassed) {
    // Whether `next` is that record; if not, the one before it also ends
    // the walk and lies outside the field's cells.
    if (low < high) {
      --high;
      if (!endsPolarWalk(high)) ++high;
    }
    return sectorStep(high, high > count ? readStar(count + 1) : readStar(high));
  }
  // The file is in order of polar distance and a record's band is worked
  // out from the very distance the end test compares: a record of a band
  // nearer the pole than the end's does not end the walk, one of a band
  // beyond it does. (The first and the last band also hold what lies beyond
  // them: there a band more on either side is searched.)
  const double endDistance = polarField_.descending ? 90.0 - polarField_.endDec : 90.0 + polarField_.endDec;
  const int endBand = polarSectorBand(endDistance);
  const bool exactBand = endBand > 0 && endBand < kPolarSectorBands - 1 &&
                         endDistance >= endBand * kPolarSectorBandDegrees &&
                         endDistance < (endBand + 1) * kPolarSectorBandDegrees;
  const std::int64_t bandFirst = recordsBeforeBand(exactBand ? endBand : endBand - 1) + 1;
  const std::int64_t bandEnd = recordsBeforeBand(exactBand ? endBand + 1 : endBand + 2) + 1;
  low = std::max(low, bandFirst);
  high = std::min(high, bandEnd);
  low = std::min(low, high);
  // First where the end's distance falls in its band, the stars spread
  // about evenly over it; then out from there in doubling steps until the
  // end is bracketed; then halving. Any order of reads finds the same
  // record: whether a record ends the walk only grows along the file.
  if (exactBand && high - low > 16) {
    const double share = (endDistance - endBand * kPolarSectorBandDegrees) / kPolarSectorBandDegrees;
    const std::int64_t guess =
        std::clamp(bandFirst + static_cast<std::int64_t>(share * static_cast<double>(bandEnd - bandFirst)), low, high - 1);
    std::int64_t step = 4;
    if (endsPolarWalk(guess)) {
      high = guess;
      for (; high - step > low; step *= 2) {
        if (!endsPolarWalk(high - step)) {
          low = high - step + 1;
          break;
        }
        high -= step;
      }
    } else {
      low = guess + 1;
      for (; low + step < high; step *= 2) {
        if (endsPolarWalk(low + step)) {
          high = low + step;
          break;
        }
        low += step + 1;
      }
    }
  }
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (endsPolarWalk(middle)) high = middle;
    else low = middle + 1;
  }
  return sectorStep(low, readStar(low));
}

StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set) {
  const StarFileNames names = starFileNames(set);
  RecordFile stars = openRecordFile(directory, names.stars, kSaoRecordSize);
  RecordFile index = openRecordFile(directory, names.index, kIndexRecordSize);
  std::optional<StarBandIndex> bands;
  std::optional<PolarSectorIndex> sectors;
  // Without its band or sector index a file is still walked whole: start-up
  // has refused a data directory without one.
  if (const auto file = directory.find(names.cells)) {
    if (set == StarFileSet::WholeSky) bands.emplace(*file, stars.recordCount());
    else sectors.emplace(*file, stars.recordCount());
  }
  return StarFiles(set, std::move(stars), std::move(index), std::move(bands), std::move(sectors));
}

void checkStarBandIndex(const WorkingDirectory& directory) {
  const auto starFile = directory.find("sao.dat");
  const auto indexFile = directory.find(kStarBandIndexName);
  if (!starFile) throw RuntimeError(ErrorCode::kFileNotFound, "sao.dat cannot be opened");
  if (!indexFile) throw RuntimeError(ErrorCode::kFileNotFound, std::string(kStarBandIndexName) + " cannot be opened");
  const RecordFile stars(*starFile, kSaoRecordSize);
  const StarBandIndex bands(*indexFile, stars.recordCount());
  if (bands.fingerprint() != starFileFingerprint(*starFile)) {
    throw RuntimeError(ErrorCode::kCorruptFile, std::string(kStarBandIndexName) + " does not agree with sao.dat");
  }
}

void checkPolarSectorIndexes(const WorkingDirectory& directory) {
  for (const StarFileSet set : {StarFileSet::NorthPolar, StarFileSet::SouthPolar}) {
    const StarFileNames names = starFileNames(set);
    const auto starFile = directory.find(names.stars);
    const auto indexFile = directory.find(names.cells);
    if (!starFile) throw RuntimeError(ErrorCode::kFileNotFound, std::string(names.stars) + " cannot be opened");
    if (!indexFile) throw RuntimeError(ErrorCode::kFileNotFound, std::string(names.cells) + " cannot be opened");
    // The records the file holds whole: a file of a broken length is refused
    // when a walk opens it.
    std::error_code error;
    const auto size = std::filesystem::file_size(*starFile, error);
    if (error) throw RuntimeError(ErrorCode::kFileNotFound, std::string(names.stars) + " cannot be opened");
    const PolarSectorIndex sectors(*indexFile, static_cast<std::int64_t>(size / kSaoRecordSize));
    if (sectors.fingerprint() != starFileFingerprint(*starFile)) {
      throw RuntimeError(ErrorCode::kCorruptFile,
                         std::string(names.cells) + " does not agree with " + std::string(names.stars));
    }
  }
}

}  // namespace noctavel
