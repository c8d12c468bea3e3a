#pragma once
// A reproducible synthetic star list of any size, spread evenly over the
// sphere, for measuring the walks on files far larger than the real one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/sao_star_record.h"

namespace noctavel::resources {

std::vector<SaoStarRecord> syntheticStars(std::size_t count, std::uint32_t seed = 20000101);

}  // namespace noctavel::resources
