#pragma once
// The constellation stick figures and the IAU boundaries as tables of
// polylines (J2000), from d3-celestial's constellations.lines.json and
// constellations.borders.json.
//
// A boundary edge runs along a B1875 meridian or parallel; the file gives
// only its corners, so every edge is divided in B1875 into steps of at most
// one degree and the points precessed back to J2000. Drawn point to point,
// a parallel then follows its true curve.

#include <nlohmann/json.hpp>

#include "tsv_writer.h"

namespace noctavel::extract {

// Rows CONST, LINE, POINT, RA (hours), DEC in the file's order.
TsvTable constellationLineTable(const nlohmann::json& featureCollection);

// Rows BORDER, POINT, RA (hours), DEC in the file's order.
TsvTable constellationBorderTable(const nlohmann::json& featureCollection);

}  // namespace noctavel::extract
