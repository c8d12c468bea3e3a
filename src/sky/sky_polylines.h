#pragma once
// Polylines on the sky (J2000): the constellation stick figures and the
// boundaries, read from their tables in the data directory.
//
// A table is tab-separated text: lines starting with '#' describe it, one
// line names the columns, then one point a row. The last two columns are
// POINT, RA (hours) and DEC (degrees); the columns before them name the
// polyline the point belongs to, and a polyline's points come one after
// another.

#include <filesystem>
#include <string>
#include <vector>

#include "sky/horizontal_coordinates.h"

namespace noctavel {

struct SkyPolyline {
  std::string key;  // the naming columns, as written
  std::vector<EquatorialPosition> points;
};

// Throws RuntimeError: 53 when the file is missing, 13 for a row whose
// position is not a number, 87 for a position off the sky, a row without
// its columns (or with a position cell empty, as where the file is cut
// short) or a file over its size limit.
std::vector<SkyPolyline> readSkyPolylines(const std::filesystem::path& file);

inline constexpr const char* kConstellationLinesFile = "constellation_lines.tsv";
inline constexpr const char* kConstellationBordersFile = "constellation_borders.tsv";

}  // namespace noctavel
