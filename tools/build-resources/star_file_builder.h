#pragma once
// Lays out the seven faint-star files from a list of stars: "sao.dat" in
// ascending right ascension behind one all-zero record, with its bin index
// "saoindex.rnd" and its declination-band index "saobands.idx", and the two
// polar files in order of distance from their
// pole with their half-degree band indexes.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "chart/sao_star_record.h"
#include "faint_star_table.h"

namespace noctavel::resources {

// Half-degree bands of polar distance over the whole sphere, so that any
// start declination finds its band.
inline constexpr int kPolarIndexRecords = 360;

struct StarFileSetImage {
  std::vector<SaoStarRecord> stars;
  std::vector<std::int32_t> index;
};

struct StarFileImages {
  StarFileSetImage wholeSky;
  StarFileSetImage north;
  StarFileSetImage south;
};

SaoStarRecord toRecord(const FaintStar& star);

StarFileImages layOutStarFiles(std::vector<SaoStarRecord> stars);

// Writes the seven files into `directory`; throws std::runtime_error when a
// file cannot be written.
void writeStarFiles(const StarFileImages& images, const std::filesystem::path& directory);

}  // namespace noctavel::resources
