#pragma once
// The booklet's pages drawn with cairo (in the page module).

#include <cstdint>
#include <vector>

#include "output/night_booklet.h"

namespace noctavel {

std::vector<std::uint8_t> pdfNightBooklet(const NightBooklet& booklet, const DrawTargetChart& drawChart);
// The same pages as PNG pictures, one per page, at 144 dots per inch.
std::vector<std::vector<std::uint8_t>> pngNightBooklet(const NightBooklet& booklet, const DrawTargetChart& drawChart);

}  // namespace noctavel
