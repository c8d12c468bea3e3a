/*
 * Finds where in a star file a walk should begin, then hands out the stars from there one after
 * another. A sky position becomes an index record number, that index record names a star record,
 * and reading the star sets lastRead_ and pastEnd_, from which the next step continues. A walk
 * therefore needs its start call first, and a new start discards the old position. The
 * right-ascension walk goes round at the end of the file; the polar walk does not.
 */
#include "chart/star_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/errors.h"

namespace noctavel {

namespace {
constexpr std::size_t kIndexRecordSize = 4;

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
}  // namespace

StarFileSet polarStarFilesFor(float chartDec) {
  return chartDec > 0 ? StarFileSet::NorthPolar : StarFileSet::SouthPolar;
}

StarFileNames starFileNames(StarFileSet set) {
  switch (set) {
    case StarFileSet::NorthPolar: return {"saonorth.dat", "saonorth.idx"};
    case StarFileSet::SouthPolar: return {"saosouth.dat", "saosouth.idx"};
    case StarFileSet::WholeSky: break;
  }
  return {"sao.dat", "saoindex.rnd"};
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

StarFiles::StarFiles(StarFileSet set, RecordFile stars, RecordFile index)
    : set_(set), stars_(std::move(stars)), index_(std::move(index)) {}

// Past the end the result is a default record, yet lastRead_ still moves to n, so a polar walk
// that has run out keeps returning default records.
SaoStarRecord StarFiles::readStar(std::int64_t n) {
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

void StarFiles::startRaWalk(double referenceRa) {
  requireSet(false);
  const std::int64_t k = raIndexRecord(referenceRa);
  const std::int32_t start = readIndex(k);
  // An index entry of 0 stops the walk here, whereas startPolarWalk falls back to star record 1.
  if (start < 1) {
    throw RuntimeError(ErrorCode::kBadRecordNumber,
                       "saoindex.rnd record " + std::to_string(k) + " names record " + std::to_string(start));
  }
  readStar(start);  // positions the walk; the star itself is not part of it
}

RaWalkStep StarFiles::nextRaStar() {
  requireSet(false);
  RaWalkStep step;
  // The step that runs off the end returns a default record with wrapped still false; the call
  // after it finds pastEnd_ set and returns record 2 with wrapped true.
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

StarFiles openStarFiles(const WorkingDirectory& directory, StarFileSet set) {
  const StarFileNames names = starFileNames(set);
  RecordFile stars = openRecordFile(directory, names.stars, kSaoRecordSize);
  RecordFile index = openRecordFile(directory, names.index, kIndexRecordSize);
  return StarFiles(set, std::move(stars), std::move(index));
}

}  // namespace noctavel
