#include "chart/polar_sector_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <system_error>

#include "chart/star_band_index.h"
#include "common/errors.h"

namespace noctavel {

namespace {

constexpr std::size_t kHeaderWords = kStarBandHeaderWords;

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
  throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + " " + why);
}

// Cells before each band, and after the last one the cell count.
const std::array<std::int64_t, kPolarSectorBands + 1>& cellStarts() {
  static const std::array<std::int64_t, kPolarSectorBands + 1> starts = [] {
    std::array<std::int64_t, kPolarSectorBands + 1> out{};
    for (int b = 0; b < kPolarSectorBands; ++b) out[static_cast<std::size_t>(b) + 1] = out[static_cast<std::size_t>(b)] + polarSectorCount(b);
    return out;
  }();
  return starts;
}

}  // namespace

int polarSectorCount(int band) {
  // A quarter of a degree of the band's outer rim a sector.
  const double rim = (band + 1) * kPolarSectorBandDegrees * std::numbers::pi / 180.0;
  return std::max(1, static_cast<int>(std::ceil(360.0 / kPolarSectorBandDegrees * std::sin(rim))));
}

std::int64_t polarCellsBefore(int band) { return cellStarts()[static_cast<std::size_t>(band)]; }
std::int64_t polarCellCount() { return cellStarts().back(); }

int polarSectorBand(double polarDistance) {
  const double band = std::floor(polarDistance / kPolarSectorBandDegrees);
  if (!(band >= 0.0)) return 0;
  return band >= kPolarSectorBands ? kPolarSectorBands - 1 : static_cast<int>(band);
}

int polarSector(int band, double ra) {
  const int count = polarSectorCount(band);
  const double sector = std::floor(ra / 24.0 * count);
  if (!(sector >= 0.0)) return 0;
  return sector >= count ? count - 1 : static_cast<int>(sector);
}

std::int64_t polarCellOf(const SaoStarRecord& star, bool north) {
  const double dec = star.declinationDegrees();
  const int band = polarSectorBand(north ? 90.0 - dec : 90.0 + dec);
  return polarCellsBefore(band) + polarSector(band, star.rightAscensionHours());
}

std::vector<std::uint32_t> polarSectorIndexWords(std::span<const SaoStarRecord> records, bool north,
                                                 std::uint32_t fingerprint) {
  std::vector<std::vector<std::uint32_t>> cells(static_cast<std::size_t>(polarCellCount()));
  for (std::size_t i = 0; i < records.size(); ++i) {
    cells[static_cast<std::size_t>(polarCellOf(records[i], north))].push_back(static_cast<std::uint32_t>(i + 1));
  }
  return recordListIndexWords(kPolarSectorMagic, static_cast<std::uint32_t>(kPolarSectorBands), records.size(),
                              fingerprint, cells);
}

PolarSectorIndex::PolarSectorIndex(const std::filesystem::path& file, std::int64_t starRecords)
    : file_(file), records_(starRecords) {
  in_ = PositionedFile(file);
  fingerprint_ = readRecordListHeader(in_, file, kPolarSectorMagic, static_cast<std::uint32_t>(kPolarSectorBands),
                                      polarCellCount(), starRecords, "polar sector index");
  std::array<std::uint32_t, 1> first{}, last{};
  readWords(static_cast<std::int64_t>(kHeaderWords), first);
  readWords(static_cast<std::int64_t>(kHeaderWords) + polarCellCount(), last);
  if (first[0] != 0 || static_cast<std::int64_t>(last[0]) != starRecords) refuse(file, "does not cover its star file");
}

void PolarSectorIndex::readWords(std::int64_t word, std::span<std::uint32_t> out) {
  readIndexWords(in_, file_, word, out);
}

std::vector<std::uint32_t> PolarSectorIndex::cellOffsets(std::int64_t firstCell, std::int64_t lastCell) {
  std::vector<std::uint32_t> offsets(static_cast<std::size_t>(lastCell - firstCell + 2));
  readWords(static_cast<std::int64_t>(kHeaderWords) + firstCell, offsets);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    if ((i > 0 && offsets[i] < offsets[i - 1]) || static_cast<std::int64_t>(offsets[i]) > records_) {
      refuse(file_, "has cells out of order");
    }
  }
  return offsets;
}

void PolarSectorIndex::readEntries(std::int64_t first, std::span<std::uint32_t> out) {
  readWords(static_cast<std::int64_t>(kHeaderWords) + polarCellCount() + 1 + first, out);
}

}  // namespace noctavel
