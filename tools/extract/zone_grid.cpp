/*
 * Computes a triangular grid on the unit sphere and turns positions within a zone into sky
 * coordinates. zoneTriangles splits a fixed icosahedron level by level, zoneFrame gives a triangle
 * its local axes, zoneDirection turns two offsets into a unit vector, and skyDirectionOf turns
 * that into hours and degrees. The order of faces, corners and children defines the zone numbers,
 * so changing it would place stars in the wrong zones.
 */
#include "zone_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace noctavel::extract {

namespace {

constexpr double kPhi = std::numbers::phi;

// The icosahedron: vertices at the cyclic permutations of (0, +-phi, +-1).
const std::array<Vector3, 12> kVertices{{
    {0, kPhi, 1},  {1, 0, kPhi},  {kPhi, 1, 0},  {0, kPhi, -1},  {-1, 0, kPhi},  {kPhi, -1, 0},
    {0, -kPhi, 1}, {1, 0, -kPhi}, {-kPhi, 1, 0}, {0, -kPhi, -1}, {-1, 0, -kPhi}, {-kPhi, -1, 0},
}};

// The 20 faces in zone order, each with its corners in the order of its
// three corner children.
constexpr std::array<std::array<int, 3>, 20> kFaces{{
    {2, 5, 7},  {5, 2, 1},  {5, 1, 6},  {1, 4, 6},  {5, 9, 7},  {6, 9, 5},   {9, 6, 11},
    {6, 4, 11}, {10, 7, 9}, {9, 11, 10}, {11, 8, 10}, {8, 11, 4}, {7, 10, 3}, {8, 3, 10},
    {0, 3, 8},  {8, 4, 0},  {3, 2, 7},  {3, 0, 2},  {0, 1, 2},  {4, 1, 0},
}};

// The sum need not be halved, since normalising keeps only its direction.
Vector3 midpoint(const Vector3& a, const Vector3& b) { return normalised({a.x + b.x, a.y + b.y, a.z + b.z}); }

}  // namespace

// The vector must not be zero, or the division yields NaN.
Vector3 normalised(const Vector3& v) {
  const double length = std::sqrt(dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

double dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

std::vector<ZoneTriangle> zoneTriangles(int level) {
  if (level < 0 || level > kLargestGridLevel) throw std::runtime_error("grid level out of range");
  std::vector<ZoneTriangle> triangles;
  for (const auto& face : kFaces) {
    triangles.push_back({{normalised(kVertices[face[0]]), normalised(kVertices[face[1]]),
                          normalised(kVertices[face[2]])}});
  }
  for (int l = 0; l < level; ++l) {
    std::vector<ZoneTriangle> children;
    children.reserve(triangles.size() * 4);
    for (const ZoneTriangle& t : triangles) {
      const auto& [c0, c1, c2] = t.corners;
      // Each midpoint lies opposite the corner of the same number. Corner child k keeps the
      // parent's corner k at index k, and the push order makes the children of zone 5 zones 20 to
      // 23.
      const Vector3 e0 = midpoint(c1, c2), e1 = midpoint(c2, c0), e2 = midpoint(c0, c1);
      children.push_back({{c0, e2, e1}});
      children.push_back({{e2, c1, e0}});
      children.push_back({{e1, e0, c2}});
      children.push_back({{e0, e1, e2}});
    }
    triangles = std::move(children);
  }
  return triangles;
}

ZoneFrame zoneFrame(const ZoneTriangle& triangle) {
  const auto& [a, b, c] = triangle.corners;
  ZoneFrame frame;
  frame.centre = normalised({a.x + b.x + c.x, a.y + b.y + c.y, a.z + b.z + c.z});
  // Would fail for a centre on the z axis, but that axis passes through the middle of an
  // icosahedron edge, which becomes a corner at the next level and so is no zone's centre.
  frame.east = normalised(cross({0, 0, 1}, frame.centre));
  // Already a unit vector, as centre and east are perpendicular units.
  frame.north = cross(frame.centre, frame.east);
  return frame;
}

double zoneExtent(int level) { return (3.0 - std::sqrt(5.0)) / std::ldexp(1.0, level); }

Vector3 zoneDirection(const ZoneFrame& frame, double offset0, double offset1) {
  const Vector3& c = frame.centre;
  // Projects the tangent-plane point back onto the sphere, so an offset of 0.1 is an angle of
  // atan(0.1), about 5.71 degrees.
  return normalised({c.x + offset0 * frame.east.x + offset1 * frame.north.x,
                     c.y + offset0 * frame.east.y + offset1 * frame.north.y,
                     c.z + offset0 * frame.east.z + offset1 * frame.north.z});
}

SkyDirection skyDirectionOf(const Vector3& v) {
  // atan2 gives -12 to 12 hours; the direction (0, -1, 0) gives -6, which becomes 18.
  double hours = std::atan2(v.y, v.x) * 12.0 / std::numbers::pi;
  if (hours < 0) hours += 24.0;
  // A tiny negative value plus 24 can round to exactly 24.0, which must read as 0.
  if (hours >= 24.0) hours -= 24.0;
  // Rounding can push z just past 1, where asin would return NaN.
  return {hours, std::asin(std::clamp(v.z, -1.0, 1.0)) * 180.0 / std::numbers::pi};
}

bool insideTriangle(const ZoneTriangle& triangle, const Vector3& v, double marginRadians) {
  const auto& c = triangle.corners;
  for (int i = 0; i < 3; ++i) {
    const Vector3 normal = normalised(cross(c[i], c[(i + 1) % 3]));
    // The third corner tells which side is inside.
    const double side = dot(normal, c[(i + 2) % 3]) > 0 ? 1.0 : -1.0;
    // The product is the sine of the distance from the edge's great circle, positive inside. With
    // a margin of 0, a point exactly on an edge counts as inside.
    if (side * dot(normal, v) < -std::sin(marginRadians)) return false;
  }
  return true;
}

}  // namespace noctavel::extract
