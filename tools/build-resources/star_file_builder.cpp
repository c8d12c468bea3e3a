#include "star_file_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include "chart/polar_sector_index.h"
#include "chart/star_band_index.h"
#include "chart/star_files.h"

namespace noctavel::resources {

namespace {
// The bounds are kept a little inside their exact values, so that a walk
// start rounded a hair differently by the reader still finds every star.
constexpr double kRaBoundMargin = 1e-9;     // hours
constexpr double kPolarBoundMargin = 1e-4;  // degrees

std::vector<std::int32_t> wholeSkyIndex(const std::vector<SaoStarRecord>& records) {
  std::vector<std::int32_t> index;
  index.reserve(kRaIndexRecordsUsed);
  // Index record 1 also serves walks from below 1.5 bins: it names the
  // leading zero record, so those walks read every star.
  index.push_back(1);
  std::size_t before = 0;  // records lying wholly below the bound
  for (int k = 2; k <= kRaIndexRecordsUsed; ++k) {
    const double bound = raIndexBound(k) - kRaBoundMargin;
    while (before < records.size() && records[before].rightAscensionHours() < bound) ++before;
    index.push_back(static_cast<std::int32_t>(std::max<std::size_t>(before, 1)));
  }
  return index;
}

template <typename PolarDistance>
std::vector<std::int32_t> polarIndex(const std::vector<SaoStarRecord>& records, PolarDistance polarDistance) {
  std::vector<std::int32_t> index;
  // Index record 1 also serves walks from the pole itself: it names the
  // first star, so those walks read every star.
  index.push_back(1);
  std::size_t nearer = 0;  // stars nearer the pole than the band's bound
  for (int j = 2; j <= kPolarIndexRecords; ++j) {
    const double bound = polarIndexBound(j) - kPolarBoundMargin;
    while (nearer < records.size() && polarDistance(records[nearer]) < bound) ++nearer;
    // The first star at or beyond the bound; past the last star, the last one.
    const std::size_t first = std::min(nearer + 1, std::max<std::size_t>(records.size(), 1));
    index.push_back(static_cast<std::int32_t>(first));
  }
  return index;
}

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeSet(const StarFileSetImage& set, const std::filesystem::path& directory, StarFileSet which) {
  std::vector<std::uint8_t> stars;
  stars.reserve(set.stars.size() * kSaoRecordSize);
  for (const auto& star : set.stars) {
    const auto bytes = encodeSaoRecord(star);
    stars.insert(stars.end(), bytes.begin(), bytes.end());
  }
  std::vector<std::uint8_t> index;
  index.reserve(set.index.size() * 4);
  for (std::int32_t record : set.index) {
    for (int i = 0; i < 4; ++i) index.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(record) >> (8 * i)));
  }
  const StarFileNames names = starFileNames(which);
  writeFile(directory / std::string(names.stars), stars);
  writeFile(directory / std::string(names.index), index);
  const std::uint32_t fingerprint =
      starFileFingerprint(static_cast<std::int64_t>(set.stars.size()), [&](std::int64_t n) {
        std::array<std::uint8_t, kSaoRecordSize> bytes{};
        std::copy_n(stars.begin() + (n - 1) * static_cast<std::int64_t>(kSaoRecordSize), kSaoRecordSize, bytes.begin());
        return bytes;
      });
  const std::vector<std::uint32_t> words =
      which == StarFileSet::WholeSky ? starBandIndexWords(set.stars, fingerprint)
                                     : polarSectorIndexWords(set.stars, which == StarFileSet::NorthPolar, fingerprint);
  std::vector<std::uint8_t> cells;
  cells.reserve(words.size() * 4);
  for (std::uint32_t word : words) {
    for (int i = 0; i < 4; ++i) cells.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
  }
  writeFile(directory / std::string(names.cells), cells);
}
}  // namespace

SaoStarRecord toRecord(const FaintStar& star) {
  SaoStarRecord record;
  record.saoNumber = star.sao;
  // An unknown magnitude stays 0, which the telescope views never draw.
  if (star.magnitude) record.magnitudeCode = static_cast<std::int16_t>(std::lround(*star.magnitude * 100));
  record.spectralCode = {' ', ' ', ' '};
  for (std::size_t i = 0; i < star.spectral.size() && i < 2; ++i) record.spectralCode[i] = star.spectral[i];
  record.raCode = raCodeFor(star.ra);
  record.decCode = decCodeFor(star.dec);
  return record;
}

StarFileImages layOutStarFiles(std::vector<SaoStarRecord> stars) {
  StarFileImages images;
  std::sort(stars.begin(), stars.end(), [](const SaoStarRecord& a, const SaoStarRecord& b) {
    return std::tie(a.raCode, a.decCode, a.saoNumber) < std::tie(b.raCode, b.decCode, b.saoNumber);
  });

  // Walks never return record 1 (it is read only to position the file), so
  // a zero record stands there and every star can be reached.
  images.wholeSky.stars.reserve(stars.size() + 1);
  images.wholeSky.stars.push_back(SaoStarRecord{});
  images.wholeSky.stars.insert(images.wholeSky.stars.end(), stars.begin(), stars.end());
  images.wholeSky.index = wholeSkyIndex(images.wholeSky.stars);

  const double edge = 90.0 - kPolarRegionDegrees;
  for (const auto& star : stars) {
    if (star.declinationDegrees() >= edge) images.north.stars.push_back(star);
    if (star.declinationDegrees() <= -edge) images.south.stars.push_back(star);
  }
  std::stable_sort(images.north.stars.begin(), images.north.stars.end(),
                   [](const SaoStarRecord& a, const SaoStarRecord& b) { return a.decCode > b.decCode; });
  std::stable_sort(images.south.stars.begin(), images.south.stars.end(),
                   [](const SaoStarRecord& a, const SaoStarRecord& b) { return a.decCode < b.decCode; });
  images.north.index =
      polarIndex(images.north.stars, [](const SaoStarRecord& s) { return 90.0 - s.declinationDegrees(); });
  images.south.index =
      polarIndex(images.south.stars, [](const SaoStarRecord& s) { return 90.0 + s.declinationDegrees(); });
  return images;
}

void writeStarFiles(const StarFileImages& images, const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  writeSet(images.wholeSky, directory, StarFileSet::WholeSky);
  writeSet(images.north, directory, StarFileSet::NorthPolar);
  writeSet(images.south, directory, StarFileSet::SouthPolar);
}

}  // namespace noctavel::resources
