#pragma once
// Reader of the Bright Star Catalogue, 5th revised edition (bsc5.dat, the
// fixed-width ASCII file of Hoffleit and Warren 1991; byte columns from its
// ReadMe). Blank fields are unknown, never zero.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "d3_sources.h"

namespace noctavel::extract {

struct BscEntry {
  std::int32_t hr = 0;
  std::int32_t flamsteed = 0;        // 0 when none
  std::string bayer;                 // Greek letter abbreviation ("Alp", "Mu"), "" when none
  char superscript = ' ';            // digit of the Bayer letter, or a blank
  std::string constellation;         // three letters, "" when the entry gives none
  std::int32_t hd = 0;
  std::int32_t sao = 0;              // 0 when none
  SkyPosition position;              // J2000
  double visualMagnitude = 0;
  std::string spectralType;          // trimmed
  std::optional<double> deltaMag;    // of the double or brightest multiple
  std::optional<double> separation;  // arcseconds
};

// Every line of the file, in file order. A line without an HD number, a
// position or a V magnitude is an error naming the line (the catalogue's
// non-stellar entries have none and are not in this edition of the file).
std::vector<BscEntry> parseBrightStarCatalogue(std::string_view text);
std::vector<BscEntry> readBrightStarCatalogue(const std::filesystem::path& file);

}  // namespace noctavel::extract
