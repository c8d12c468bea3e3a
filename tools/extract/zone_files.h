#pragma once
// Reader of the star catalogue files of stellarium-data (stars_*.cat).
//
// A file starts with eight little-endian 32-bit integers: magic number,
// record type, major and minor version, grid level, magnitude minimum,
// range and steps (thousandths of a magnitude). One 32-bit star count
// follows for each of the 20 x 4^level zones of the grid (zone_grid.h), then
// the records, zone after zone:
//
// - type 0, 28 bytes: 24-bit HIP number (0 for a Tycho star) and 8-bit
//   component index, 32-bit offsets x0 and x1, B-V byte, magnitude byte,
//   16-bit spectral index, 32-bit proper motions along the two axes
//   (0.1 mas a year) and the parallax (0.01 mas);
// - type 1, 10 bytes, one 80-bit little-endian word: x0 and x1 in 20 signed
//   bits each, proper motions in 14 signed bits each, B-V in 7 bits and the
//   magnitude in 5.
//
// Offsets are in units of the level's extent / 2^31 (type 0) or / 2^19
// (type 1); positions are J2000. Magnitude = minimum + byte x range / steps;
// B-V = byte / 32 - 0.5.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "zone_grid.h"

namespace noctavel::extract {

inline constexpr std::int32_t kZoneFileMagic = static_cast<std::int32_t>(0x835f040a);

struct ZoneStar {
  int zone = 0;
  std::int32_t hip = 0;         // 0 for a Tycho star
  int component = 0;            // index into the component letters, 0 none
  std::int32_t offset0 = 0;     // along the zone's east axis
  std::int32_t offset1 = 0;     // along its north axis
  double magnitude = 0;
  double bMinusV = 0;
  std::uint16_t spectralIndex = 0;  // 0 none (always for type 1)
  std::int32_t parallax = 0;        // 0.01 mas (0 for type 1)
  SkyDirection position;
};

struct ZoneFile {
  int type = 0;
  int level = 0;
  std::vector<ZoneStar> stars;
};

// Decodes a whole file; throws std::runtime_error naming `name` when the
// file is short, has a wrong magic number or type, or its zone counts do not
// match its size.
ZoneFile parseZoneFile(std::string_view bytes, const std::string& name);
ZoneFile readZoneFile(const std::filesystem::path& file);

// The component letters the index stands for ("", "A", "B", ...), from
// stars_hip_cids_0v0_0.cat (one per line, line 0 empty).
std::string componentLetter(const std::vector<std::string>& letters, int component);

}  // namespace noctavel::extract
