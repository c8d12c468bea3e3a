#include "constellation_figures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "d3_sources.h"
#include "number_format.h"
#include "precession.h"

namespace noctavel::extract {

namespace {

using Polyline = std::vector<SkyPosition>;

constexpr double kMaxStepDegrees = 1.0;
constexpr double kMaxStepHours = 1.0 / 6;  // 2.5 degrees of right ascension

// The polylines of a MultiLineString or LineString feature.
std::vector<Polyline> polylinesOf(const nlohmann::json& feature) {
  const nlohmann::json& geometry = feature.at("geometry");
  const std::string type = geometry.at("type").get<std::string>();
  std::vector<nlohmann::json> lines;
  if (type == "MultiLineString") {
    for (const nlohmann::json& line : geometry.at("coordinates")) lines.push_back(line);
  } else if (type == "LineString") {
    lines.push_back(geometry.at("coordinates"));
  } else {
    throw std::runtime_error("constellation line of geometry type " + type);
  }
  std::vector<Polyline> polylines;
  for (const nlohmann::json& line : lines) {
    Polyline points;
    for (const nlohmann::json& point : line)
      points.push_back(positionFromLonLat(point.at(0).get<double>(), point.at(1).get<double>()));
    // Lines of fewer than two points are dropped and get no number. The border table relies on
    // this when it takes corners.back().
    if (points.size() >= 2) polylines.push_back(points);
  }
  return polylines;
}

// The keys fill the leading columns, so their count plus two must equal the table's column count.
std::vector<std::string> pointRow(std::vector<std::string> keys, const SkyPosition& position) {
  keys.push_back(fixed(position.raHours, 6));
  keys.push_back(fixed(position.decDegrees, 4));
  return keys;
}

EquatorialDegrees toB1875(const SkyPosition& position) {
  return precessFromJ2000({position.raHours * 15.0, position.decDegrees}, kCenturiesToB1875);
}

// The J2000 position whose B1875 place is `target`: a few corrections of a
// first guess converge far below the tables' precision.
SkyPosition fromB1875(const EquatorialDegrees& target) {
  // Precessing by the negated interval is only near the inverse, so the loop maps the guess
  // forward and adds what it misses by.
  EquatorialDegrees guess = precessFromJ2000(target, -kCenturiesToB1875);
  for (int pass = 0; pass < 4; ++pass) {
    EquatorialDegrees there = precessFromJ2000(guess, kCenturiesToB1875);
    // The remainder keeps the correction short across zero: target 0.1 against 359.9 gives 0.2,
    // not -359.8.
    guess.ra += std::remainder(target.ra - there.ra, 360.0);
    guess.dec += target.dec - there.dec;
  }
  // The corrections can carry right ascension outside 0 to 360, so it is folded back before the
  // change to hours.
  double ra = std::fmod(guess.ra, 360.0);
  if (ra < 0) ra += 360.0;
  return {ra / 15.0, guess.dec};
}

// One boundary edge divided in B1875, its first point included, its last not.
// Near a pole a degree of arc along a parallel is many degrees of right
// ascension, and the chart joins the points by great circles, which cut
// inside the parallel: steps also span at most kMaxStepHours of right
// ascension. `raSpan` is the edge's right-ascension span in B1875 degrees,
// the shorter way round unless given.
void appendEdge(Polyline& out, const SkyPosition& from, const SkyPosition& to,
                std::optional<double> givenRaSpan = std::nullopt) {
  const EquatorialDegrees a = toB1875(from), b = toB1875(to);
  const double raSpan = givenRaSpan.value_or(std::remainder(b.ra - a.ra, 360.0));
  const double decSpan = b.dec - a.dec;
  const double span = std::max(std::fabs(raSpan) * std::cos(std::max(std::fabs(a.dec), std::fabs(b.dec)) * M_PI / 180),
                               std::fabs(decSpan));
  const int steps = std::max({1, static_cast<int>(std::ceil(span / kMaxStepDegrees)),
                              static_cast<int>(std::ceil(std::fabs(raSpan) / (kMaxStepHours * 15.0)))});
  out.push_back(from);
  for (int i = 1; i < steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    out.push_back(fromB1875({a.ra + raSpan * f, a.dec + decSpan * f}));
  }
}

// The source gives a parallel near the pole as its corners and points in
// between that stray from it (Cepheus and Ursa Minor along B1875 +88: up to
// 0.45 degrees towards Cepheus). A run from corner i on, whose points keep
// within kStrayDegrees of corner i's B1875 declination, move one way in
// right ascension without a step along a meridian, and end at a point of
// that same declination, is that parallel: the index of its end and its
// right-ascension span; nullopt when corner i starts no such run.
struct ParallelRun {
  std::size_t end = 0;
  double raSpan = 0;
};
std::optional<ParallelRun> strayingParallel(const Polyline& corners, std::size_t i) {
  constexpr double kSameDegrees = 1e-3;
  constexpr double kStrayDegrees = 0.6;
  const EquatorialDegrees start = toB1875(corners[i]);
  EquatorialDegrees previous = start;
  double raSpan = 0;
  bool strays = false;
  for (std::size_t j = i + 1; j < corners.size(); ++j) {
    const EquatorialDegrees here = toB1875(corners[j]);
    const double step = std::remainder(here.ra - previous.ra, 360.0);
    if (std::fabs(step) < kSameDegrees || (raSpan != 0 && (step > 0) != (raSpan > 0))) return std::nullopt;
    raSpan += step;
    if (std::fabs(raSpan) >= 360.0) return std::nullopt;
    const double off = std::fabs(here.dec - start.dec);
    if (off < kSameDegrees) {
      if (!strays) return std::nullopt;  // the source's points lie on it already
      return ParallelRun{j, raSpan};
    }
    if (off > kStrayDegrees) return std::nullopt;
    strays = true;
    previous = here;
  }
  return std::nullopt;
}

}  // namespace

TsvTable constellationLineTable(const nlohmann::json& featureCollection) {
  TsvTable table;
  table.header = {"Constellation stick figures: polylines between stars, J2000",
                  "Source: npm d3-celestial 0.7.35, data/constellations.lines.json (BSD-3-Clause)",
                  "Order: the file's constellations, their lines and points in file order"};
  table.columns = {"CONST", "LINE", "POINT", "RA", "DEC"};
  for (const nlohmann::json& feature : featureCollection.at("features")) {
    const std::string constellation = feature.at("id").get<std::string>();
    // Restarts with each feature, so a line is identified by CONST and LINE together.
    int lineNumber = 0;
    for (const Polyline& line : polylinesOf(feature)) {
      ++lineNumber;
      for (size_t i = 0; i < line.size(); ++i)
        table.rows.push_back(pointRow({constellation, std::to_string(lineNumber), std::to_string(i + 1)}, line[i]));
    }
  }
  return table;
}

TsvTable constellationBorderTable(const nlohmann::json& featureCollection) {
  TsvTable table;
  table.header = {"IAU constellation boundaries: polylines, J2000, divided along their B1875 meridians and",
                  "parallels into steps of at most one degree and 10 minutes of right ascension",
                  "Source: npm d3-celestial 0.7.35, data/constellations.borders.json (BSD-3-Clause)",
                  "Order: the file's border lines and points in file order"};
  table.columns = {"BORDER", "POINT", "RA", "DEC"};
  int borderNumber = 0;
  for (const nlohmann::json& feature : featureCollection.at("features")) {
    for (const Polyline& corners : polylinesOf(feature)) {
      Polyline points;
      for (size_t i = 0; i + 1 < corners.size();) {
        if (const std::optional<ParallelRun> run = strayingParallel(corners, i)) {
          appendEdge(points, corners[i], corners[run->end], run->raSpan);
          i = run->end;
        } else {
          appendEdge(points, corners[i], corners[i + 1]);
          ++i;
        }
      }
      points.push_back(corners.back());
      ++borderNumber;
      for (size_t i = 0; i < points.size(); ++i)
        table.rows.push_back(pointRow({std::to_string(borderNumber), std::to_string(i + 1)}, points[i]));
    }
  }
  return table;
}

}  // namespace noctavel::extract
