#pragma once
// The geodesic grid of the stellarium-data star catalogues: an icosahedron
// whose 20 triangles are split level by level into four (three corner
// triangles and the middle one, through the edge midpoints pushed out to the
// unit sphere). Zones are numbered in that order: the children of zone z of
// one level are zones 4z to 4z + 3 of the next.
//
// A record's position is its zone's centre plus two offsets along the zone's
// axes (east and north at the centre), in units of the level's position
// scale, on the plane touching the sphere at the centre.

#include <array>
#include <cstdint>
#include <vector>

namespace noctavel::extract {

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

Vector3 normalised(const Vector3& v);
double dot(const Vector3& a, const Vector3& b);
Vector3 cross(const Vector3& a, const Vector3& b);

struct ZoneTriangle {
  std::array<Vector3, 3> corners;
};

struct ZoneFrame {
  Vector3 centre;  // unit vector
  Vector3 east;    // unit, along the first offset
  Vector3 north;   // unit, along the second offset
};

inline constexpr int kLargestGridLevel = 8;

// The 20 x 4^level triangles of a level, in zone order.
std::vector<ZoneTriangle> zoneTriangles(int level);

// Centre and axes of a triangle; the centre is the normalised sum of its
// corners, east the direction of the north pole crossed with it.
ZoneFrame zoneFrame(const ZoneTriangle& triangle);

// Tangent-plane distance from the centre that the largest offset a record
// can hold stands for: 3 - sqrt(5) at level 0 (the tangent of the distance
// from a face centre to its corners), halved with every level.
double zoneExtent(int level);

// The direction of a position given as tangent-plane offsets (radians at
// the centre) along the zone's axes.
Vector3 zoneDirection(const ZoneFrame& frame, double offset0, double offset1);

// Right ascension (hours, 0 up to 24) and declination (degrees).
struct SkyDirection {
  double raHours = 0;
  double decDegrees = 0;
};
SkyDirection skyDirectionOf(const Vector3& v);

// Whether a unit vector lies within a triangle, allowing `marginRadians`
// beyond its edges.
bool insideTriangle(const ZoneTriangle& triangle, const Vector3& v, double marginRadians);

}  // namespace noctavel::extract
